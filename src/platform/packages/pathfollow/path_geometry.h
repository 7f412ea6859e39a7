#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/packages/pathfollow/path_end_rule.h"

namespace engine {

// A curve through control points, sampled into a polyline measured by distance.
// Smoothed curves pass through every point (Catmull-Rom); closed ones run back to the
// first point.
class PathGeometry {
 public:
  PathGeometry() = default;
  PathGeometry(const std::vector<glm::vec3>& points, bool smooth, bool closed);

  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
  glm::vec3 pointAtDistance(float distance, PathEndRule rule) const;
  glm::vec3 directionAtDistance(float distance, PathEndRule rule) const;
  // Facing along the path, up as near the world's up as the path allows.
  glm::quat rotationAtDistance(float distance, PathEndRule rule) const;
  const std::vector<glm::vec3>& samples() const { return samples_; }

 private:
  void computeTangents(bool closed);
  float wrap(float distance, PathEndRule rule) const;
  std::size_t segmentAt(float distance) const;

  std::vector<glm::vec3> samples_;
  std::vector<float> distances_;     // from the start to each sample
  std::vector<glm::vec3> tangents_;  // unit direction at each sample
  bool smooth_ = false;
};

}  // namespace engine
