#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

// One seedable generator for the whole engine, so a seeded run is reproducible.
struct Random {
  static void seed(std::uint64_t seed);
  static int range(int minInclusive, int maxExclusive);  // min when the range is empty
  static float range(float minInclusive, float maxInclusive);
  static float value();  // [0, 1], both ends included
  static glm::vec3 insideUnitSphere();
};

}  // namespace engine
