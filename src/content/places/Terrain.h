#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "content/places/Places.h"
#include "platform/physics/triangle_mesh.h"

namespace game::content {

// The ground of a place as a square grid of heights over the whole map, read back exactly
// as its triangles (the collider, the drawn ground and the navigation floor) lie.
class Terrain {
 public:
  // A little beyond the missions' bounds, so nothing placed on the map is near an edge.
  static constexpr float kHalfSize = 300.0f;
  static constexpr float kSpacing = 4.0f;
  static constexpr int kSamples = static_cast<int>(2.0f * kHalfSize / kSpacing) + 1;

  // The place's base height with its hills and valleys.
  explicit Terrain(const Place& place);

  // The lie of the land before anything was laid on it.
  static float natural(const Place& place, glm::vec2 at);

  // The height of the ground's surface under (x, z); the edge height beyond the map.
  float heightAt(float x, float z) const;

  // Visits every sample within radius of the segment a..b's bounds (map positions), with
  // its position, its height (which the visitor may change) and its index.
  template <class Visit>
  void forSamplesNear(glm::vec2 a, glm::vec2 b, float radius, Visit&& visit);

  // The grid's triangles, from the map's corner (-kHalfSize, -kHalfSize) at local (0, 0).
  engine::TriangleMesh mesh() const;
  static constexpr std::size_t sampleCount() {
    return static_cast<std::size_t>(kSamples) * static_cast<std::size_t>(kSamples);
  }

 private:
  float& at(int i, int j) { return heights_[static_cast<std::size_t>(j * kSamples + i)]; }
  float at(int i, int j) const { return heights_[static_cast<std::size_t>(j * kSamples + i)]; }

  std::vector<float> heights_;
};

template <class Visit>
void Terrain::forSamplesNear(glm::vec2 a, glm::vec2 b, float radius, Visit&& visit) {
  auto index = [](float v) { return (v + kHalfSize) / kSpacing; };
  auto clampIndex = [](float v) { return glm::clamp(static_cast<int>(v), 0, kSamples - 1); };
  const int i0 = clampIndex(std::floor(index(std::min(a.x, b.x) - radius)));
  const int i1 = clampIndex(std::ceil(index(std::max(a.x, b.x) + radius)));
  const int j0 = clampIndex(std::floor(index(std::min(a.y, b.y) - radius)));
  const int j1 = clampIndex(std::ceil(index(std::max(a.y, b.y) + radius)));
  for (int j = j0; j <= j1; ++j) {
    for (int i = i0; i <= i1; ++i) {
      const glm::vec2 p{static_cast<float>(i) * kSpacing - kHalfSize,
                        static_cast<float>(j) * kSpacing - kHalfSize};
      visit(p, at(i, j), static_cast<std::size_t>(j * kSamples + i));
    }
  }
}

// The distance from p to the segment a..b, and how far along it (0 to 1) the nearest
// point lies.
struct SegmentDistance {
  float distance;
  float along;
};
SegmentDistance segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b);

// 0 at edge0 rising smoothly to 1 at edge1.
float smoothstep(float edge0, float edge1, float x);

}  // namespace game::content
