#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

using NavPolyRef = std::uint32_t;  // a Detour polygon reference

// A point on the navigation mesh and the polygon it lies in; poly 0 means "not on it".
struct NavLocation {
  NavPolyRef poly = 0;
  glm::vec3 point{0.0f};
  explicit operator bool() const { return poly != 0; }
};

}  // namespace engine
