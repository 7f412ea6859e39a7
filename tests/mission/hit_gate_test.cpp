// The knock filter the body and cargo relays share: fast enough along the contact, and one
// knock per gap however the contacts chatter.
#include <gtest/gtest.h>

#include <vector>

#include "mission/HitGate.h"
#include "platform/physics/collision.h"
#include "platform/testkit/world.h"

namespace {

// The other closing in along +Y (the normal points from it towards this side) at `speed`.
engine::Collision closingAt(float speed, glm::vec3 normal = {0, 1, 0}) {
  engine::Collision collision;
  collision.relativeVelocity = normal * speed;
  collision.contacts.push_back({.normal = normal});
  return collision;
}

struct Knock {
  double at;  // seconds after the first
  float speed;
  bool counts;
};

struct GateCase {
  const char* name;
  std::vector<Knock> knocks;
};

TEST(HitGate, CountsFastKnocksOncePerGap) {
  const GateCase cases[] = {
      {"too slow", {{0.0, 0.9f, false}}},
      {"moving apart", {{0.0, -5.0f, false}}},
      {"a scrape is one knock", {{0.0, 2.0f, true}, {0.3, 2.0f, false}, {0.6, 2.0f, false}}},
      {"knocks a gap apart", {{0.0, 2.0f, true}, {1.1, 2.0f, true}}},
      {"a slow touch keeps the gate open", {{0.0, 0.5f, false}, {0.2, 2.0f, true}}},
  };
  for (const GateCase& c : cases) {
    engine::testkit::World world;
    game::HitGate gate(1.0f, 1.0f);
    double now = 0.0;
    for (const Knock& knock : c.knocks) {
      world.runFor(knock.at - now, 0.01);
      now = knock.at;
      EXPECT_EQ(gate.admit(closingAt(knock.speed)), knock.counts) << c.name << " at " << knock.at;
    }
  }
}

TEST(HitGate, ReadsTheSpeedAlongTheContactsNotAcrossThem) {
  engine::Collision sideways = closingAt(0.0f);
  sideways.relativeVelocity = {8.0f, 0.0f, 0.0f};  // sliding past, not closing in
  EXPECT_FLOAT_EQ(game::HitGate::impactSpeed(sideways), 0.0f);
  EXPECT_FLOAT_EQ(game::HitGate::impactSpeed(engine::Collision{}), 0.0f) << "no contacts";
  engine::Collision slanted = closingAt(3.0f, glm::normalize(glm::vec3(1, 1, 0)));
  EXPECT_NEAR(game::HitGate::impactSpeed(slanted), 3.0f, 1e-5f);
}

}  // namespace
