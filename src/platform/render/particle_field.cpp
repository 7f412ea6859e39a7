#include "platform/render/particle_field.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/engine.h"
#include "platform/media/particle_system.h"

namespace engine {

struct ParticleField::Style {
  const char* nameHint;  // found in the emitter's object name, any case
  float perEmission;     // particles for each one the rate asks for
  float weight;          // share of the cap
  glm::vec3 spawnBox;    // half sizes around the spawn centre
  float spawnDrop;       // how far below the emitter the spawn centre lies
  float spawnAhead;      // how far along the emitter's forward it lies
  glm::vec3 velocity;    // metres per second at birth
  glm::vec3 velocitySpread;
  float gravity;           // metres per second squared, downwards
  float life, lifeSpread;  // seconds
  float sizeStart, sizeEnd;
  glm::vec4 colour;  // alpha is the opacity at its strongest
  bool streak;       // stretched along its motion (rain)
  bool carried;      // moves with its emitter (weather round the camera), else left behind
};

namespace {

using Style = ParticleField::Style;

// clang-format off
// hint, per emission, weight, spawn box, drop, ahead, velocity, spread, gravity, life, life
// spread, size at birth and at death, colour, streak, carried. Weather fills the whole column
// below its emitter from the start, so the air round a moving camera is never empty.
const Style kStyles[] = {
    {"smoke", 1, 1, {0.15f, 0.05f, 0.15f}, 0, 0, {0, 0.9f, 0}, {0.5f, 0.3f, 0.5f}, -0.2f,
     1.4f, 0.4f, 0.35f, 1.4f, {0.82f, 0.80f, 0.78f, 0.55f}, false, false},
    {"snow", 40, 8, {14, 13, 14}, 13, 14, {0, -3.0f, 0}, {0.6f, 0.3f, 0.6f}, 0,
     4.0f, 1.0f, 0.3f, 0.3f, {0.96f, 0.97f, 1.0f, 1.0f}, false, true},
    {"rain", 40, 8, {12, 10, 12}, 10, 8, {0, -14, 0}, {0.3f, 1.0f, 0.3f}, 0,
     0.8f, 0.2f, 0.05f, 0.05f, {0.70f, 0.75f, 0.85f, 0.6f}, true, true},
    {"haze", 2, 2, {60, 6, 60}, 0, 0, {0, 0.1f, 0}, {0.3f, 0.1f, 0.3f}, 0,
     8.0f, 2.0f, 0.15f, 0.15f, {1.0f, 0.95f, 0.7f, 0.5f}, false, false},
    {"explosion", 1, 2, {0.5f, 0.5f, 0.5f}, 0, 0, {0, 6, 0}, {5, 3, 5}, 9.8f,
     1.2f, 0.4f, 0.25f, 0.1f, {1.0f, 0.65f, 0.15f, 1.0f}, false, false},
};
const Style kDust{"", 1, 1, {0.3f, 0.1f, 0.3f}, 0, 0, {0, 0.5f, 0}, {0.4f, 0.2f, 0.4f}, 0,
                  1.2f, 0.3f, 0.3f, 1.0f, {0.62f, 0.52f, 0.40f, 0.5f}, false, false};
// clang-format on

const Style& styleOf(const std::string& objectName) {
  std::string name = objectName;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Style& style : kStyles) {
    if (name.find(style.nameHint) != std::string::npos) return style;
  }
  return kDust;
}

// A small fast generator of its own per emitter, so one emitter's particles never depend
// on how many another made.
float unit(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state & 0xffffff) / static_cast<float>(0xffffff);
}
float signedUnit(std::uint32_t& state) { return unit(state) * 2.0f - 1.0f; }
glm::vec3 spread(std::uint32_t& state, glm::vec3 half) {
  return {signedUnit(state) * half.x, signedUnit(state) * half.y, signedUnit(state) * half.z};
}

}  // namespace

ParticleField::ParticleField() = default;
ParticleField::~ParticleField() = default;

ParticleField::Emitter& ParticleField::emitterFor(const ParticleSystem& system) {
  for (Emitter& emitter : emitters_) {
    if (emitter.source.get() == &system) return emitter;
  }
  ++seeds_;
  emitters_.push_back({Ref<ParticleSystem>(const_cast<ParticleSystem*>(&system)),
                       &styleOf(system.gameObject().name()),
                       0x9e3779b9u ^ (seeds_ * 2654435761u),
                       0.0f,
                       {}});
  return emitters_.back();
}

void ParticleField::update(const std::vector<const ParticleSystem*>& emitters, float dt, int cap) {
  std::erase_if(emitters_, [](const Emitter& e) { return !e.source; });
  for (const ParticleSystem* system : emitters) emitterFor(*system);
  // Only emitters with something to show share the cap; idle wheel smoke takes nothing.
  const auto busy = [](const Emitter& e) {
    return !e.particles.empty() || (e.source->isEmitting() && e.source->isActiveAndEnabled());
  };
  float weights = 0.0f;
  for (const Emitter& emitter : emitters_) weights += busy(emitter) ? emitter.style->weight : 0.0f;
  for (Emitter& emitter : emitters_) {
    const float share = weights > 0.0f ? emitter.style->weight / weights : 0.0f;
    step(emitter, dt, static_cast<int>(static_cast<float>(std::max(cap, 0)) * share));
  }
}

void ParticleField::step(Emitter& emitter, float dt, int budget) {
  const Style& style = *emitter.style;
  for (Particle& p : emitter.particles) {
    p.age += dt;
    p.velocity.y -= style.gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(emitter.particles, [](const Particle& p) { return p.age >= p.life; });
  const ParticleSystem& system = *emitter.source;
  // An emitter switched off or out of sight lets its particles fade out, owing none.
  if (!system.isEmitting() || !system.isActiveAndEnabled()) {
    emitter.owed = 0.0f;
    return;
  }
  emitter.owed += system.rateOverTime() * style.perEmission * dt;
  const glm::vec3 origin = style.carried ? glm::vec3(0.0f) : system.transform().position();
  while (emitter.owed >= 1.0f) {
    emitter.owed -= 1.0f;
    if (static_cast<int>(emitter.particles.size()) >= budget) continue;
    std::uint32_t& r = emitter.random;
    Particle p;
    p.position = origin + system.transform().forward() * style.spawnAhead +
                 glm::vec3(0, -style.spawnDrop, 0) + spread(r, style.spawnBox);
    p.velocity = style.velocity + spread(r, style.velocitySpread);
    p.life = std::max(0.1f, style.life + signedUnit(r) * style.lifeSpread);
    p.age = 0.0f;
    p.size = 1.0f + 0.3f * signedUnit(r);
    emitter.particles.push_back(p);
  }
}

void ParticleField::appendQuads(glm::vec3 right, glm::vec3 up, ShapeMesh& out) const {
  for (const Emitter& emitter : emitters_) {
    const Style& style = *emitter.style;
    const glm::vec3 carriedBy =
        style.carried ? emitter.source->transform().position() : glm::vec3(0.0f);
    for (const Particle& particle : emitter.particles) {
      Particle p = particle;
      p.position += carriedBy;
      const float t = p.age / p.life;
      const float size = p.size * (style.sizeStart + (style.sizeEnd - style.sizeStart) * t);
      // In quickly, out slowly.
      const float fade = std::min(1.0f, t * 8.0f) * (1.0f - t);
      glm::vec4 colour = style.colour;
      colour.a *= fade;
      glm::vec3 across = right * size * 0.5f;
      glm::vec3 along = up * size * 0.5f;
      if (style.streak && glm::length(p.velocity) > 0.0f) {
        along = glm::normalize(p.velocity) * 0.35f;
      }
      const auto base = static_cast<std::uint32_t>(out.vertices.size());
      const glm::vec3 corners[4] = {p.position - across - along, p.position + across - along,
                                    p.position + across + along, p.position - across + along};
      const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int i = 0; i < 4; ++i) out.vertices.push_back({corners[i], {0, 1, 0}, uvs[i], colour});
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
    }
  }
}

int ParticleField::liveCount() const {
  int n = 0;
  for (const Emitter& emitter : emitters_) n += static_cast<int>(emitter.particles.size());
  return n;
}

}  // namespace engine
