#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class NavPathStatus { Complete, Partial, Invalid };

// A planned route: its corners from start to end. A partial path ends at the reachable
// point nearest to the destination.
struct NavMeshPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners;

  float length() const;
};

}  // namespace engine
