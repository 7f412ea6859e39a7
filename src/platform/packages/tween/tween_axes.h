#pragma once
#include <optional>

#include <glm/vec3.hpp>

namespace engine {

// Per-axis values of a tween; an axis left empty keeps the object's own value.
struct TweenAxes {
  std::optional<float> x = std::nullopt;
  std::optional<float> y = std::nullopt;
  std::optional<float> z = std::nullopt;

  glm::vec3 over(glm::vec3 base) const {
    return {x.value_or(base.x), y.value_or(base.y), z.value_or(base.z)};
  }
};

}  // namespace engine
