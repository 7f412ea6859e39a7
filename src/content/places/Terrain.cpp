/*
 * Fills a square grid of ground heights from a place's base height and hills, and reads them back
 * between samples. The constructor asks natural for the height at each sample; heightAt and mesh
 * then use the stored grid, so later changes to samples show in both of them but not in natural.
 */
#include "content/places/Terrain.h"

#include <algorithm>
#include <cmath>

namespace game::content {

SegmentDistance segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0.0f ? glm::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return {glm::distance(p, a + t * ab), t};
}

float smoothstep(float edge0, float edge1, float x) {
  const float t = glm::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float Terrain::natural(const Place& place, glm::vec2 at) {
  float height = place.baseHeight;
  for (const Hill& hill : place.hills) {
    const float d = glm::distance(at, hill.at) / hill.radius;
    // Past 2.5 radii a hill is skipped, where its share is under 0.00001 of its height; at one
    // radius it still adds about 0.135 of it.
    if (d < 2.5f) height += hill.height * std::exp(-2.0f * d * d);
  }
  return height;
}

Terrain::Terrain(const Place& place)
    : heights_(static_cast<std::size_t>(kSamples) * static_cast<std::size_t>(kSamples)) {
  for (int j = 0; j < kSamples; ++j) {
    for (int i = 0; i < kSamples; ++i) {
      at(i, j) = natural(place, {static_cast<float>(i) * kSpacing - kHalfSize,
                                 static_cast<float>(j) * kSpacing - kHalfSize});
    }
  }
}

float Terrain::heightAt(float x, float z) const {
  const float u = glm::clamp((x + kHalfSize) / kSpacing, 0.0f, static_cast<float>(kSamples - 1));
  const float v = glm::clamp((z + kHalfSize) / kSpacing, 0.0f, static_cast<float>(kSamples - 1));
  // The cell index stops at kSamples - 2 so that i + 1 exists: on the far edge u is 150, i is 149
  // and fx is 1.
  const int i = std::min(static_cast<int>(u), kSamples - 2);
  const int j = std::min(static_cast<int>(v), kSamples - 2);
  const float fx = u - static_cast<float>(i);
  const float fz = v - static_cast<float>(j);
  // The cell's diagonal runs from (i + 1, j) to (i, j + 1), as heightfieldMesh splits it.
  if (fx + fz <= 1.0f) {
    const float h00 = at(i, j);
    return h00 + fx * (at(i + 1, j) - h00) + fz * (at(i, j + 1) - h00);
  }
  const float h11 = at(i + 1, j + 1);
  return h11 + (1.0f - fx) * (at(i, j + 1) - h11) + (1.0f - fz) * (at(i + 1, j) - h11);
}

engine::TriangleMesh Terrain::mesh() const {
  return engine::heightfieldMesh(kSamples, kSamples, kSpacing, heights_);
}

}  // namespace game::content
