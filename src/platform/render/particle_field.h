#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/render/shape_mesh.h"

namespace engine {

class ParticleSystem;

// The particles of every emitter, made up for drawing only: a ParticleSystem keeps its
// switches and rate, the look comes from its object's name ("...Smoke...", "...Snow...",
// "...Rain...", "...Haze...", "...Explosion..."; anything else kicks up dust). Smoke and
// dust live in world space, so they trail behind a moving wheel; snow and rain move with
// their emitter, the curtain that travels with the camera. The same emitters stepped by
// the same times give the same particles. At most `cap` live at once, shared out among
// the emitters (weather counts for eight, as it fills the whole view).
class ParticleField {
 public:
  ParticleField();
  ~ParticleField();

  void update(const std::vector<const ParticleSystem*>& emitters, float dt, int cap);
  // Quads facing the camera (its right and up), coloured with their opacity in alpha and
  // UVs across each quad for the round fade.
  void appendQuads(glm::vec3 right, glm::vec3 up, ShapeMesh& out) const;
  int liveCount() const;

  struct Style;

 private:
  struct Particle {
    glm::vec3 position, velocity;
    float age, life, size;
  };
  struct Emitter {
    Ref<ParticleSystem> source;
    const Style* style;
    std::uint32_t random;
    float owed = 0.0f;
    std::vector<Particle> particles;
  };

  Emitter& emitterFor(const ParticleSystem& system);
  static void step(Emitter& emitter, float dt, int budget);

  std::vector<Emitter> emitters_;
  std::uint32_t seeds_ = 0;
};

}  // namespace engine
