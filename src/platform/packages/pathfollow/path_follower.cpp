/*
 * Each update adds speed times the frame's time to the distance travelled, then places the object
 * at that distance and, if asked, turns it along the path.
 */
#include "platform/packages/pathfollow/path_follower.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace engine {

PathFollower::PathFollower(Path* followed, float unitsPerSecond, PathEndRule rule)
    : path(followed), speed(unitsPerSecond), endRule(rule) {}

bool PathFollower::reachedEnd() const {
  // Under Loop the distance just keeps growing, or falling with a negative speed, so there is no
  // end to reach.
  return endRule == PathEndRule::Stop && path && distanceTravelled >= path->length();
}

void PathFollower::update() {
  if (!path) return;
  distanceTravelled += speed * Time::deltaTime();
  // Held at the ends under the stop rule, so reachedEnd() holds and turning back works.
  if (endRule == PathEndRule::Stop) {
    distanceTravelled = std::clamp(distanceTravelled, 0.0f, path->length());
  }
  place();
}

void PathFollower::place() {
  transform().setPosition(path->pointAtDistance(distanceTravelled, endRule));
  if (orient) transform().setRotation(path->rotationAtDistance(distanceTravelled, endRule));
}

}  // namespace engine
