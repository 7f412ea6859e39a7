/*
 * Holds the GLSL text of three shader pairs and turns a texture id into the pattern number that
 * the shape fragment shader branches on. The two stages of a pair are tied by the names and types
 * of their in and out variables, so a change to one needs the same change in the other. Both mesh
 * vertex shaders read fixed attribute locations (0 position, 2 uv, 3 colour, and 1 normal for
 * shapes only), which the vertex layout has to match. The sky pair reads no attributes at all: it
 * derives its corners from the vertex number. A number in `kPatterns` means something only through
 * the matching `uPattern` branch.
 */
#include "platform/render/scene_shaders.h"

#include <array>
#include <utility>

namespace engine {

// The normal is flipped towards the camera, so a surface seen from behind is lit as if it faced
// the viewer. `uLightDirection` points the way the light travels, hence the minus. The sky's share
// runs from 0 for a normal straight down to 0.25 for one straight up. Glow is set for the whole
// draw by `uGlow` or per vertex by a colour alpha above 0.5, and it skips the lighting but not the
// fog. With a fog density of 0.01, a corner 100 units away has d = 1 and keeps exp(-1), about 37%,
// of its own colour.
const char* const kShapeVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform int uFog;
uniform float uFogDensity;
uniform int uGlow;
out vec2 vUv;
out vec4 vColour;
out vec3 vLight;
out float vClear;
// Lambert with ambient and a little light from the sky on faces turned away, lit at the
// corners (the software renderer cannot afford it per pixel); glowing parts unlit;
// squared-exponential fog.
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  if (dot(n, uCamera - world.xyz) < 0.0) n = -n;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  float skyLight = 0.25 * (0.5 + 0.5 * n.y);
  vLight = (uGlow == 1 || aColour.a > 0.5) ? vec3(1.15)
                                           : uAmbient + uLightColour * (diffuse + skyLight);
  float d = uFogDensity * length(world.xyz - uCamera);
  vClear = uFog == 1 ? clamp(exp(-d * d), 0.0, 1.0) : 1.0;
  vUv = aUv;
  vColour = aColour;
  gl_Position = uViewProjection * world;
}
)";

// A generated pattern for a known texture (so its offset visibly scrolls) over the
// material's colour, lit and fogged as the corners say.
const char* const kShapeFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
in vec3 vLight;
in float vClear;
uniform vec4 uColour;
uniform vec3 uFogColour;
uniform int uPattern;
uniform vec2 uTextureOffset;
uniform vec2 uTextureScale;
out vec4 oColour;

float hash(vec2 p) {
  vec3 p3 = fract(vec3(p.xyx) * 0.1031);
  p3 += dot(p3, p3.yzx + 33.33);
  return fract((p3.x + p3.y) * p3.z);
}
float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), f.x), f.y);
}

// The pattern's own colour (used when the material is plain white) and its shading.
vec3 pattern(vec2 t, out float shade) {
  shade = 1.0;
  if (uPattern == 1) { shade = mix(0.78, 1.0, mod(floor(t.x * 4.0) + floor(t.y * 4.0), 2.0)); return vec3(1.0); }
  if (uPattern == 2) {  // water: ripples running along the flow
    shade = 0.85 + 0.15 * sin(6.2832 * (t.y * 3.0 + 0.3 * sin(t.x * 9.0)));
    return vec3(0.22, 0.42, 0.58);
  }
  if (uPattern == 3) { shade = 0.75 + 0.35 * noise(t * 6.0); return vec3(0.34, 0.25, 0.16); }
  if (uPattern == 4) { shade = 0.82 + 0.3 * noise(t * 3.0); return vec3(0.45, 0.38, 0.26); }
  if (uPattern == 5) { shade = 0.80 + 0.3 * noise(t * 4.0); return vec3(0.30, 0.48, 0.22); }
  if (uPattern == 6) { shade = 0.92 + 0.08 * noise(t * 5.0); return vec3(0.92, 0.94, 0.98); }
  if (uPattern == 7) { shade = 0.88 + 0.14 * noise(t * 11.0); return vec3(0.32, 0.32, 0.33); }
  if (uPattern == 8) { shade = 0.75 + 0.3 * noise(t * 19.0); return vec3(0.55, 0.52, 0.48); }
  if (uPattern == 9) { shade = 0.85 + 0.15 * sin(t.x * 40.0 + 3.0 * noise(t * 4.0)); return vec3(0.55, 0.38, 0.22); }
  if (uPattern == 10) { shade = 0.7 + 0.4 * noise(t * 9.0); return vec3(0.24, 0.44, 0.20); }
  return vec3(1.0);
}

void main() {
  vec3 albedo = uColour.rgb * vColour.rgb;
  if (uPattern != 0) {
    float shade;
    vec3 own = pattern(vUv * uTextureScale + uTextureOffset, shade);
    if (all(greaterThan(uColour.rgb, vec3(0.999)))) albedo = own * vColour.rgb;
    albedo *= shade;
  }
  oColour = vec4(mix(uFogColour, albedo * vLight, vClear), uColour.a);
}
)";

// Positions arrive in world space already, so there is no model matrix. The world position is
// passed on because the fragment stage measures fog per pixel. There, round quads have r = 0 in
// the middle and 1 halfway along each edge: at r = 0.5 the opacity is multiplied by 0.75, and the
// corners vanish.
const char* const kSoftVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColour;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColour = aColour;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Particles fade out to round edges; tyre marks keep their strip's opacity.
const char* const kSoftFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColour;
uniform int uRound;
uniform vec3 uLight;
uniform vec3 uCamera;
uniform int uFog;
uniform vec3 uFogColour;
uniform float uFogDensity;
out vec4 oColour;
void main() {
  float alpha = vColour.a;
  if (uRound == 1) {
    float r = length(vUv - vec2(0.5)) * 2.0;
    alpha *= clamp(1.0 - r * r, 0.0, 1.0);
  }
  if (alpha < 0.01) discard;
  vec3 lit = vColour.rgb * uLight;
  if (uFog == 1) {
    float d = uFogDensity * length(vWorld - uCamera);
    lit = mix(uFogColour, lit, clamp(exp(-d * d), 0.0, 1.0));
  }
  oColour = vec4(lit, alpha);
}
)";

// One triangle over the whole view; the direction of each pixel picks its sky colour.
const char* const kSkyVertexShader = R"(#version 330 core
out vec2 vClip;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vClip = corner;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Each pixel is taken back to world space on the near and the far plane. The difference of the two
// points is the viewing direction, and the division by w must come before the subtraction for a
// perspective view. Upwards the zenith colour is reached at dir.y = 0.6, with 0.3 giving an even
// mix; downwards the lower colour is reached at -0.2.
const char* const kSkyFragmentShader = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;
out vec4 oColour;
void main() {
  vec4 near = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
  vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  vec3 sky = dir.y >= 0.0 ? mix(uHorizon, uZenith, smoothstep(0.0, 0.6, dir.y))
                          : mix(uHorizon, uBelow, smoothstep(0.0, 0.2, -dir.y));
  oColour = vec4(sky, 1.0);
}
)";

namespace {

// Several ids may share a number, as "dirt" and "ground" do. A new number needs its own branch in
// the fragment shader, and a new row needs the array size raised. 0 stays reserved for no pattern.
const std::array<std::pair<std::string_view, int>, 16> kPatterns{{
    {"checker", 1},
    {"water", 2},
    {"mud", 3},
    {"dirt", 4},
    {"ground", 4},
    {"grass", 5},
    {"snow", 6},
    {"ice", 6},
    {"road", 7},
    {"asphalt", 7},
    {"gravel", 8},
    {"rock", 8},
    {"sand", 8},
    {"wood", 9},
    {"bark", 9},
    {"leaves", 10},
}};

}  // namespace

// The match is exact and case-sensitive, so "Water" gets 0, the same as an unknown id.
int texturePattern(std::string_view texture) {
  for (const auto& [name, id] : kPatterns) {
    if (texture == name) return id;
  }
  return 0;
}

// `texturePattern` gives 0 for "glow", so a caller has to ask here as well to tell a lamp from a
// plain colour.
bool glows(std::string_view texture) { return texture == "glow"; }

}  // namespace engine
