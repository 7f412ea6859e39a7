#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"

class btDispatcher;

namespace engine::detail {

// Turns the overlaps and contacts Bullet found in a step into enter, stay and exit events
// per pair of colliders, and delivers them after the step. A collider that leaves the
// world (disabled, deactivated, destroyed) ends its pairs without an exit event, as in
// mainstream engines; re-enabled while overlapping, it enters again.
class ContactTracker {
 public:
  void gather(btDispatcher& dispatcher);
  void dispatch();
  void forget(const Collider& collider);

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Point {
    glm::vec3 position;
    glm::vec3 normal;  // from b towards a
    float separation;
    float impulse;
  };
  struct Pair {
    std::uint64_t keyA = 0, keyB = 0;  // creation serials, keyA < keyB
    Ref<Collider> a, b;
    bool trigger = false;
    std::uint32_t first = 0, count = 0;  // range of this step's points
    Phase phase = Phase::Enter;
  };
  struct Found {
    Pair pair;
    Point point;
  };

  void collect(btDispatcher& dispatcher);
  void group();
  void compare();
  void deliverTrigger(Phase phase, Collider& self, Collider& other);
  void deliverCollision(Phase phase, const Pair& pair, bool sideA);

  std::vector<Found> found_;
  std::vector<Point> points_;
  std::vector<Pair> current_;
  std::vector<Pair> previous_;
  std::vector<Pair> events_;
};

}  // namespace engine::detail
