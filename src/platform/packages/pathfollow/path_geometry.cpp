/*
 * Turns control points into a polyline with running distances and tangents once, in the
 * constructor, so later queries only search and interpolate. A query wraps or clamps its distance,
 * finds the leg that holds it and works from that leg's two ends. The three vectors run in
 * parallel, one entry for each sample.
 */
#include "platform/packages/pathfollow/path_geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/math.h"

namespace engine {
namespace {
constexpr float kSampleSpacing = 0.25f;
constexpr int kMinSamples = 8;
constexpr int kMaxSamples = 128;

// At t = 0 this gives p1 and at t = 1 p2; p0 and p3 only shape the bend.
glm::vec3 catmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// The control point before index i, wrapping on a closed path; an open path's ends get
// mirrored neighbours so the curve leaves them heading at the next point.
glm::vec3 controlPoint(const std::vector<glm::vec3>& p, long i, bool closed) {
  auto n = static_cast<long>(p.size());
  // The second modulo handles negative indices: with 4 points, -1 % 4 is -1, and (-1 + 4) % 4 is
  // 3, the last point.
  if (closed) return p[static_cast<std::size_t>(((i % n) + n) % n)];
  if (i < 0) return 2.0f * p[0] - p[1];
  if (i >= n) return 2.0f * p[static_cast<std::size_t>(n - 1)] - p[static_cast<std::size_t>(n - 2)];
  return p[static_cast<std::size_t>(i)];
}

std::vector<glm::vec3> smoothSamples(const std::vector<glm::vec3>& p, bool closed) {
  auto n = static_cast<long>(p.size());
  long segments = closed ? n : n - 1;
  std::vector<glm::vec3> out{p[0]};
  for (long i = 0; i < segments; ++i) {
    glm::vec3 a = controlPoint(p, i - 1, closed), b = controlPoint(p, i, closed);
    glm::vec3 c = controlPoint(p, i + 1, closed), d = controlPoint(p, i + 2, closed);
    // A leg 10 units long gets 40 steps; one of 1 unit would get 4 and is raised to 8, one of 50
    // would get 200 and is cut to 128.
    int steps = std::clamp(static_cast<int>(std::ceil(glm::distance(b, c) / kSampleSpacing)),
                           kMinSamples, kMaxSamples);
    // Starts at 1, since the leg's start is already in the list as the previous leg's end.
    for (int s = 1; s <= steps; ++s) out.push_back(catmullRom(a, b, c, d, float(s) / float(steps)));
  }
  return out;
}
}  // namespace

PathGeometry::PathGeometry(const std::vector<glm::vec3>& points, bool smooth, bool closed)
    : smooth_(smooth) {
  if (points.empty()) return;
  closed = closed && points.size() > 2;
  std::vector<glm::vec3> raw;
  if (smooth && points.size() > 2) {
    raw = smoothSamples(points, closed);
  } else {
    raw = points;
    if (closed) raw.push_back(points.front());
  }
  for (const auto& p : raw) {
    // Skipping a point on top of the last one keeps out legs with no heading to normalise.
    if (!samples_.empty() && glm::distance(samples_.back(), p) < 1e-6f) continue;
    distances_.push_back(samples_.empty() ? 0.0f
                                          : distances_.back() + glm::distance(samples_.back(), p));
    samples_.push_back(p);
  }
  computeTangents(closed);
}

void PathGeometry::computeTangents(bool closed) {
  std::size_t n = samples_.size();
  tangents_.assign(n, kForward);
  if (n < 2) return;
  for (std::size_t i = 0; i < n; ++i) {
    // A closed path's last sample repeats its first, so across the seam the neighbours are n - 2
    // and 1.
    glm::vec3 prev = i > 0 ? samples_[i - 1] : (closed ? samples_[n - 2] : samples_[0]);
    glm::vec3 next = i + 1 < n ? samples_[i + 1] : (closed ? samples_[1] : samples_[n - 1]);
    glm::vec3 d = next - prev;
    tangents_[i] = glm::length(d) > 1e-6f ? glm::normalize(d) : kForward;
  }
}

float PathGeometry::wrap(float distance, PathEndRule rule) const {
  float total = length();
  if (total <= 0) return 0;
  if (rule == PathEndRule::Stop) return std::clamp(distance, 0.0f, total);
  float wrapped = std::fmod(distance, total);
  // With a length of 10, a distance of 23 becomes 3 and -3 becomes 7.
  return wrapped < 0 ? wrapped + total : wrapped;
}

std::size_t PathGeometry::segmentAt(float distance) const {
  // For distances 0, 4 and 9, a query at 5 finds the 9 and steps back to leg 1; a query at 9 runs
  // off the end and is cut to leg 1 too. Needs at least two samples, which the callers check.
  auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  auto index = static_cast<std::size_t>(std::max<long>(0, it - distances_.begin() - 1));
  return std::min(index, samples_.size() - 2);
}

glm::vec3 PathGeometry::pointAtDistance(float distance, PathEndRule rule) const {
  if (samples_.empty()) return glm::vec3(0.0f);
  if (samples_.size() == 1) return samples_[0];
  float d = wrap(distance, rule);
  std::size_t i = segmentAt(d);
  float t = (d - distances_[i]) / (distances_[i + 1] - distances_[i]);
  return samples_[i] + (samples_[i + 1] - samples_[i]) * std::clamp(t, 0.0f, 1.0f);
}

glm::vec3 PathGeometry::directionAtDistance(float distance, PathEndRule rule) const {
  if (samples_.size() < 2) return kForward;
  float d = wrap(distance, rule);
  std::size_t i = segmentAt(d);
  // Straight legs keep their own heading; a sampled curve blends the heading.
  if (!smooth_) return glm::normalize(samples_[i + 1] - samples_[i]);
  float t = std::clamp((d - distances_[i]) / (distances_[i + 1] - distances_[i]), 0.0f, 1.0f);
  glm::vec3 blended = tangents_[i] * (1.0f - t) + tangents_[i + 1] * t;
  // Opposite tangents can cancel out midway; the leg's starting tangent is used then.
  return glm::length(blended) > 1e-6f ? glm::normalize(blended) : tangents_[i];
}

glm::quat PathGeometry::rotationAtDistance(float distance, PathEndRule rule) const {
  return lookRotation(directionAtDistance(distance, rule), kUp);
}

}  // namespace engine
