#pragma once
#include <glm/vec3.hpp>

namespace engine {
struct Collision;
}

namespace game {

// Tells a knock worth counting from a touch: the two met at least this fast along the
// contact, and the last knock is a while ago. Contacts chatter while two things scrape
// along each other, and a scrape is one knock, not fifty.
class HitGate {
 public:
  explicit HitGate(float minSpeed = 1.0f, float gap = 1.0f) : minSpeed(minSpeed), gap(gap) {}

  float minSpeed;  // metres per second along the contact normal
  float gap;       // seconds of game time before the next knock counts

  // The contacts' mean normal, pointing from the other towards this side; zero without.
  static glm::vec3 normalOf(const engine::Collision& collision);
  // How fast the other came at this side, along the contact; 0 moving apart.
  static float impactSpeed(const engine::Collision& collision);
  // Whether the collision is a knock; a knock shuts the gate for `gap` seconds.
  bool admit(const engine::Collision& collision);

 private:
  bool knocked_ = false;
  float lastKnock_ = 0.0f;
};

}  // namespace game
