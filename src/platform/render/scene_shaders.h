#pragma once
#include <string_view>

namespace engine {

// The scene's GLSL 3.30 programs: lit shapes, particles and tyre marks, and the sky.
extern const char* const kShapeVertexShader;
extern const char* const kShapeFragmentShader;
extern const char* const kSoftVertexShader;
extern const char* const kSoftFragmentShader;
extern const char* const kSkyVertexShader;
extern const char* const kSkyFragmentShader;

// The generated pattern standing in for a texture id the scenes use ("water", "mud",
// "dirt", "grass", "snow", "road", "gravel", "wood", "leaves", "checker"); 0 (plain
// colour) for an id without one. "glow" is no pattern but a lamp's light: see `glows`.
int texturePattern(std::string_view texture);
bool glows(std::string_view texture);

}  // namespace engine
