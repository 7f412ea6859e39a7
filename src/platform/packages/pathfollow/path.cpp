/*
 * Answers distance queries on a curve in world space from control points kept in the object's
 * space. The setters only mark the baked curve stale; the next query passes through world(), which
 * rebuilds it if needed and hands back the cached one otherwise. Point and heading queries with
 * too few points skip the curve and fall back on the object's own transform.
 */
#include "platform/packages/pathfollow/path.h"

#include "platform/core/transform.h"

namespace engine {

Path::Path(std::vector<glm::vec3> points, PathShape shape, bool closed)
    : points_(std::move(points)), shape_(shape), closed_(closed) {}

void Path::setPoints(std::vector<glm::vec3> points) {
  points_ = std::move(points);
  stale_ = true;
}

void Path::setShape(PathShape shape) {
  shape_ = shape;
  stale_ = true;
}

void Path::setClosed(bool closed) {
  closed_ = closed;
  stale_ = true;
}

const PathGeometry& Path::world() const {
  glm::mat4 toWorld = transform().localToWorldMatrix();
  // Comparing the whole matrix catches a moved, turned or scaled object without any notice from
  // it.
  if (stale_ || toWorld != bakedWith_) {
    std::vector<glm::vec3> placed;
    placed.reserve(points_.size());
    for (const auto& p : points_) placed.emplace_back(toWorld * glm::vec4(p, 1.0f));
    world_ = PathGeometry(placed, shape_ == PathShape::Smooth, closed_);
    bakedWith_ = toWorld;
    stale_ = false;
  }
  return world_;
}

float Path::length() const { return world().length(); }

glm::vec3 Path::pointAtDistance(float distance, PathEndRule rule) const {
  if (points_.empty()) return transform().position();
  return world().pointAtDistance(distance, rule);
}

glm::quat Path::rotationAtDistance(float distance, PathEndRule rule) const {
  if (points_.size() < 2) return transform().rotation();
  return world().rotationAtDistance(distance, rule);
}

glm::vec3 Path::directionAtDistance(float distance, PathEndRule rule) const {
  if (points_.size() < 2) return transform().forward();
  return world().directionAtDistance(distance, rule);
}

}  // namespace engine
