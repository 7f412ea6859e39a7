#pragma once
#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace game::content {

// The ground of an environment: gently rolling, the same height function for the
// collider and for everything placed on it.
struct Ground {
  engine::Ref<engine::GameObject> object;
  int environment = 1;

  // The ground's height under (x, z).
  float heightAt(float x, float z) const;
  // position's x and z on the ground, lifted by its y.
  glm::vec3 onGround(glm::vec3 position) const;
};

// "Ground" at the root of scene: a heightfield collider over the whole map, which is
// also the walkable source of the scene's navigation mesh.
Ground buildGround(engine::Scene& scene, int environment);

}  // namespace game::content
