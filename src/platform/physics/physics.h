#pragma once
// The physics API: bodies, colliders, wheels, triggers and collisions, ray and line casts,
// gravity.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/triangle_mesh.h"
#include "platform/physics/wheel_collider.h"

namespace engine {

// Queries and settings of the running engine's physics world. The layer of a collider is
// its object's layer; triggers are skipped unless asked for.
struct Physics {
  static std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           std::uint32_t layerMask = ~0u, bool hitTriggers = false);
  static std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance, std::uint32_t layerMask = ~0u,
                                            bool hitTriggers = false);
  // The first solid collider between two points.
  static std::optional<RaycastHit> linecast(glm::vec3 from, glm::vec3 to,
                                            std::uint32_t layerMask = ~0u);
  static glm::vec3 gravity();
  static void setGravity(glm::vec3 gravity);
};

}  // namespace engine
