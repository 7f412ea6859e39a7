#pragma once
// The places the mission file puts things at: trigger volumes and route points on the map.
#include <glm/glm.hpp>

#include "content/builders/Pose.h"

namespace game::content {

// Missions and the ground stay this far inside the map's edge.
inline constexpr float kMapHalfSize = 280.0f;
// How far from its own origin a set may put its parts.
inline constexpr float kSetReach = 60.0f;

// A trigger volume on the map. Positions are in metres with y above the ground there;
// the heading turns the volume about the up axis.
struct Volume {
  Pose pose;
  glm::vec3 size{12.0f, 5.0f, 3.0f};
};

// A checkpoint, a pick point or the finish: its volume and where a revive puts the vehicle.
struct RoutePoint {
  Volume volume;
  Pose revive;
};

}  // namespace game::content
