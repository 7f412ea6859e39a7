/*
 * Reads positions, poses, cameras, volumes and route points out of JSON objects, refusing values
 * outside fixed limits. The larger readers are built from the smaller: readRoutePoint uses
 * readPlace, which uses readMapPoint, which uses readVector. Readers that own a whole object call
 * onlyKeys first, while readPlace leaves that to its caller. An optional size or pitch keeps its
 * default when absent.
 */
#include "content/MissionFields.h"

#include <cmath>

namespace game::content {
namespace {

constexpr float kMaxVolumeSize = 100.0f;
// How high above the ground a marker or volume may sit.
constexpr float kMaxHeight = 50.0f;
// Kept short of 90 degrees, where a camera would look straight up or down.
constexpr float kMaxPitch = 89.0f;

void checkHeight(const JsonFields& f, std::string_view key, float y) {
  if (y < 0.0f || y > kMaxHeight) {
    // [1] is the index of y in the list.
    f.fail(key, "[1] " + std::to_string(y) + " is outside 0 to " + std::to_string(kMaxHeight));
  }
}

}  // namespace

// key is used only in messages, so a caller may pass an element's name such as coins[3] with its
// list.
glm::vec3 readVector(const JsonFields& f, std::string_view key, const nlohmann::json& list,
                     float min, float max) {
  if (!list.is_array() || list.size() != 3) f.fail(key, "expected three numbers [x, y, z]");
  glm::vec3 v;
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& n = list[static_cast<std::size_t>(i)];
    if (!n.is_number()) f.fail(key, "expected three numbers [x, y, z]");
    double value = n.get<double>();
    if (!std::isfinite(value) || value < min || value > max) {
      f.fail(key, "[" + std::to_string(i) + "] " + std::to_string(value) + " is outside " +
                      std::to_string(min) + " to " + std::to_string(max));
    }
    v[i] = static_cast<float>(value);
  }
  return v;
}

glm::vec3 readVector(const JsonFields& f, std::string_view key, float min, float max) {
  return readVector(f, key, f.array(key), min, max);
}

glm::vec3 readMapPoint(const JsonFields& f, std::string_view key, const nlohmann::json& list) {
  // The map limit covers x, y and z; the height is then held tighter, so y = 60 passes here and
  // fails in checkHeight.
  glm::vec3 point = readVector(f, key, list, -kMapHalfSize, kMapHalfSize);
  checkHeight(f, key, point.y);
  return point;
}

std::size_t listSize(const JsonFields& f, std::string_view key, std::size_t max) {
  // A missing list is as good as an empty one.
  if (!f.has(key)) return 0;
  const std::size_t count = f.array(key).size();
  if (count > max) {
    f.fail(key, "at most " + std::to_string(max) + " entries, has " + std::to_string(count));
  }
  return count;
}

std::vector<glm::vec3> readPoints(const JsonFields& f, std::string_view key, Space space,
                                  std::size_t min, std::size_t max) {
  // Unlike listSize this refuses a missing key even when min is 0, so an optional list needs has
  // first.
  const nlohmann::json& list = f.array(key);
  if (list.size() < min || list.size() > max) {
    f.fail(key, "needs " + std::to_string(min) + " to " + std::to_string(max) + " points, has " +
                    std::to_string(list.size()));
  }
  std::vector<glm::vec3> points;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string element = std::string(key) + "[" + std::to_string(i) + "]";
    points.push_back(space == Space::Map ? readMapPoint(f, element, list[i])
                                         : readVector(f, element, list[i], -kSetReach, kSetReach));
  }
  return points;
}

// The heading goes into euler.y and must be given; x and z stay 0.
Pose readPlace(const JsonFields& f) {
  glm::vec3 at = readMapPoint(f, "at", f.array("at"));
  return Pose{.position = at, .euler = {0.0f, f.number("heading", -360.0f, 360.0f), 0.0f}};
}

Pose readPose(const JsonFields& f) {
  f.onlyKeys({"at", "heading"});
  return readPlace(f);
}

Pose readCamera(const JsonFields& f, Space space) {
  f.onlyKeys({"at", "heading", "pitch"});
  // In a set's space the height may be negative, down to -60, since checkHeight is not applied.
  Pose pose = space == Space::Map
                  ? readPlace(f)
                  : Pose{.position = readVector(f, "at", -kSetReach, kSetReach),
                         .euler = {0.0f, f.number("heading", -360.0f, 360.0f), 0.0f}};
  if (f.has("pitch")) pose.euler.x = f.number("pitch", -kMaxPitch, kMaxPitch);
  return pose;
}

Volume readVolume(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "size"});
  Volume volume;
  volume.pose = readPlace(f);
  if (f.has("size")) volume.size = readVector(f, "size", 0.5f, kMaxVolumeSize);
  return volume;
}

RoutePoint readRoutePoint(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "size", "revive"});
  RoutePoint point;
  point.volume.pose = readPlace(f);
  if (f.has("size")) point.volume.size = readVector(f, "size", 0.5f, kMaxVolumeSize);
  // The revive pose is required, with a heading of its own.
  point.revive = readPose(f.object("revive"));
  return point;
}

std::vector<RoutePoint> readRoutePoints(const JsonFields& f, std::string_view key) {
  std::vector<RoutePoint> points;
  if (!f.has(key)) return points;
  for (std::size_t i = 0; i < f.array(key).size(); ++i) {
    points.push_back(readRoutePoint(f.element(key, i)));
  }
  return points;
}

}  // namespace game::content
