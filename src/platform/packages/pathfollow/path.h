#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/packages/pathfollow/path_end_rule.h"
#include "platform/packages/pathfollow/path_geometry.h"

namespace engine {

enum class PathShape { Linear, Smooth };

// A path object of the scene: control points in its object's space. Answers are in
// world space, measured in world units, so a path inside a moving or scaled object
// follows it.
class Path final : public Component {
 public:
  Path() = default;
  explicit Path(std::vector<glm::vec3> points, PathShape shape = PathShape::Smooth,
                bool closed = false);

  const std::vector<glm::vec3>& points() const { return points_; }
  void setPoints(std::vector<glm::vec3> points);
  PathShape shape() const { return shape_; }
  void setShape(PathShape shape);
  bool closed() const { return closed_; }
  void setClosed(bool closed);

  float length() const;
  glm::vec3 pointAtDistance(float distance, PathEndRule rule) const;
  glm::quat rotationAtDistance(float distance, PathEndRule rule) const;
  glm::vec3 directionAtDistance(float distance, PathEndRule rule) const;

 private:
  const PathGeometry& world() const;

  std::vector<glm::vec3> points_;
  PathShape shape_ = PathShape::Smooth;
  bool closed_ = false;
  // The world-space curve, remade when the object's placement or the points change.
  mutable PathGeometry world_;
  mutable glm::mat4 bakedWith_{0.0f};
  mutable bool stale_ = true;
};

}  // namespace engine
