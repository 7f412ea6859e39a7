#pragma once

namespace engine {
class Rigidbody;
}

namespace engine::detail {

struct BulletWorld;

// The wheels of one body, solved together each step before the simulation: a ray per
// wheel finds the ground, a spring and damper carry the load, and a few rounds of
// sequential impulses settle the tyre friction (rolling, sideways, brake) within each
// tyre's grip, with the wheel's spin as part of the rolling constraint.
class WheelSolver {
 public:
  static void solve(BulletWorld& world, Rigidbody& body, float dt);
  static void advance(Rigidbody& body, float dt);  // turns the visible wheels
};

}  // namespace engine::detail
