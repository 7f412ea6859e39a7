/*
 * Draws all its numbers from one shared generator, so results depend on the seed and on the order
 * of calls.
 */
#include "platform/core/random.h"

#include <random>

#include <glm/geometric.hpp>

#include "platform/core/process_reset.h"

namespace engine {
namespace {
constexpr std::uint64_t kDefaultSeed = 1;

std::mt19937_64& generator() {
  static std::mt19937_64 instance{kDefaultSeed};
  return instance;
}

// Every engine starts from the same sequence unless it seeds its own.
[[maybe_unused]] const bool registered = ProcessReset::add([] { generator().seed(kDefaultSeed); });
}  // namespace

void Random::seed(std::uint64_t seed) { generator().seed(seed); }

int Random::range(int minInclusive, int maxExclusive) {
  // Returns without a draw, so an empty range leaves the sequence where it was; the distribution
  // below needs its minimum not to exceed its maximum.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
  return distribution(generator());
}

float Random::value() {
  constexpr std::uint32_t kMax = 0xFFFFFFu;  // 24 bits: every step exact in a float
  // Dividing by kMax instead of 2^24 is what makes 1 reachable.
  return static_cast<float>(generator()() & kMax) / static_cast<float>(kMax);
}

float Random::range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    glm::vec3 point(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    // Rejecting points outside the sphere keeps the density uniform; about 52% of tries land
    // inside, so it takes about two on average.
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

}  // namespace engine
