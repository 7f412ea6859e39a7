/*
 * Fits sets and the points inside them to uneven ground, for sets laid out as if it were flat.
 */
#include "content/environment/SetContext.h"

namespace game::content {

Pose placeOnGround(const Ground& ground, Pose pose) {
  pose.position = ground.onGround(pose.position);
  return pose;
}

glm::vec3 followGround(const Ground& ground, const Pose& set, glm::vec3 local) {
  const glm::vec3 flat = set.position + set.rotation() * glm::vec3(local.x, 0.0f, local.z);
  // With the set's base at 2 and ground of 5 under the point, a local y of 1 becomes 1 + 5 - 2 =
  // 4.
  local.y += ground.heightAt(flat.x, flat.z) - set.position.y;
  return local;
}

std::vector<glm::vec3> followGround(const Ground& ground, const Pose& set,
                                    const std::vector<glm::vec3>& local) {
  std::vector<glm::vec3> points;
  for (glm::vec3 point : local) points.push_back(followGround(ground, set, point));
  return points;
}

}  // namespace game::content
