/*
 * Drives two car components through a simulated world: one lays skid marks per wheel into a shared
 * manager, the other puts a smoke emitter on each wheel and plays a skid sound. Each test declares
 * a World, builds a car fixture in it, advances time in fixed steps, then reads results from the
 * components' fields, the manager's sections or the world's log. The fixtures keep raw pointers
 * into the scene, so the World must be declared first and outlive them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/packages/vehicle/skid_marks.h"
#include "world/CustomSkidMarks.h"
#include "world/SmokeIntanition.h"
#include "world_scene.h"

using engine::GameObject;
using engine::testkit::World;
using engine::vehicle::SkidMarks;
using world_test::kStep;

namespace {

// Searching backwards from position 0 can only match at the start of a line, which makes this a
// prefix test. Each match adds 1, and an empty text would count every line.
int linesStartingWith(const World& world, const std::string& text) {
  int n = 0;
  for (const auto& line : world.logLines()) n += line.rfind(text, 0) == 0;
  return n;
}

// A parked car on the ground with a mark reporter on each wheel, and the scene's
// skid-mark manager unless told otherwise.
struct MarkedCar {
  explicit MarkedCar(World& world, bool manager = true, float height = 0.0f) {
    world_test::addGround(world);
    if (manager) marks = &world.scene().createObject("SkidMarks").addComponent<SkidMarks>();
    // The manager is created before this scope opens, so it already exists when the scope ends and
    // the reporters wake.
    engine::Engine::BuildScope scope(world.engine());
    GameObject& root = world.scene().createObject("Car");
    root.transform().setPosition({0, height, 0});
    engine::vehicle::buildCar(root);
    // The reporters keep this wheel order, so index 0 is the front left. The result of find is
    // dereferenced directly, so these names must match the children made by buildCar.
    for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
      reporters.push_back(
          &root.transform().find(wheel)->gameObject().addComponent<game::CustomSkidMarks>());
    }
    car = &root;
  }
  SkidMarks* marks = nullptr;
  GameObject* car = nullptr;
  std::vector<game::CustomSkidMarks*> reporters;
};

TEST(CustomSkidMarks, EveryWheelLaysOneChainedMarkEachPhysicsStep) {
  World world;
  MarkedCar c(world);
  world.step(kStep);  // the car settles on its wheels
  world.step(kStep);
  int before = c.marks->count();
  std::vector<int> previous;
  // Taken before the measured step, because that step replaces lastSkidmark with the new section's
  // index.
  for (auto* r : c.reporters) previous.push_back(r->lastSkidmark);
  world.step(kStep);
  ASSERT_EQ(c.marks->count(), before + 4);
  for (std::size_t i = 0; i < c.reporters.size(); ++i) {
    const SkidMarks::Section& s = c.marks->section(c.reporters[i]->lastSkidmark);
    EXPECT_EQ(s.previous, previous[i]) << "joined to the wheel's own last mark";
    EXPECT_TRUE(c.marks->joined(c.reporters[i]->lastSkidmark));
    EXPECT_NEAR(s.intensity, 0.9f, 1e-6f);
    EXPECT_EQ(c.reporters[i]->wheelSlipAmountForward, 1.0f);
  }
  // Compares totals for the whole run, so the settling steps must also have logged one line per
  // mark.
  EXPECT_EQ(linesStartingWith(world, "Point ("), c.marks->count());
}

TEST(CustomSkidMarks, AStandingWheelMarksTheSamePlaceOffsetByTwiceTheStep) {
  World world;
  MarkedCar c(world);
  world.runFor(1.0, kStep);  // at rest
  game::CustomSkidMarks& wheel = *c.reporters[0];
  engine::WheelHit hit;
  ASSERT_TRUE(wheel.wheelCollider->getGroundHit(hit));
  world.step(kStep);
  glm::vec3 first = c.marks->section(wheel.lastSkidmark).position;
  world.step(kStep);
  glm::vec3 second = c.marks->section(wheel.lastSkidmark).position;
  EXPECT_LT(glm::distance(first, second), 1e-3f);
  // Removing the contact point and the lift along the normal leaves only the sideways shift, 2 *
  // 0.02 = 0.04 on x and z. The contact read two steps earlier still serves because the car is at
  // rest.
  glm::vec3 offset = second - hit.point - hit.normal * c.marks->groundOffset;
  EXPECT_NEAR(offset.x, 0.04f, 2e-3f);
  EXPECT_NEAR(offset.z, 0.04f, 2e-3f);
}

TEST(CustomSkidMarks, AWheelInTheAirStillMarksAtTheEmptyContact) {
  World world;
  // Two steps last 0.04 s, far too short to fall 20 units, so no wheel touches the ground. The
  // contact point stays at the origin and the mark lands at 0 + 0.04 on x and z.
  MarkedCar c(world, true, 20.0f);  // dropped from high up
  world.step(kStep);
  world.step(kStep);
  const SkidMarks::Section& s = c.marks->section(c.reporters[0]->lastSkidmark);
  EXPECT_NEAR(s.position.x, 0.04f, 1e-4f);
  EXPECT_NEAR(s.position.z, 0.04f, 1e-4f);
}

TEST(CustomSkidMarks, WithoutAManagerItSaysSoOnceAndMarksNothing) {
  World world;
  MarkedCar c(world, false);
  world.runFor(0.5, kStep);
  // One line from each of the four reporters; a message on every step would give about 100 over
  // these 25 steps.
  EXPECT_EQ(linesStartingWith(world, "No skid mark manager found"), 4);
  EXPECT_EQ(linesStartingWith(world, "Point ("), 0);
}

struct SmokyCar {
  explicit SmokyCar(World& world) {
    world_test::addGround(world);
    // Holds back waking until the constructor returns, so the colliders, sound and prefab are all
    // set before the smoke component uses them.
    engine::Engine::BuildScope scope(world.engine());
    root = &world.scene().createObject("Car");
    engine::vehicle::buildCar(*root);
    sound = &root->addComponent<engine::AudioSource>(engine::AudioClip{"skid", 2.0f}, false);
    smoke = &root->addComponent<game::SmokeIntanition>();
    for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
      smoke->allWheelColliders.emplace_back(
          root->transform().find(wheel)->gameObject().getComponent<engine::WheelCollider>());
    }
    smoke->audioSkidMarks = sound;
    smoke->wheelSmoke = engine::Prefab(
        "WheelSmoke", [](GameObject& emitter) { emitter.addComponent<engine::ParticleSystem>(); });
  }
  int smoking() const {
    int n = 0;
    for (const auto& p : smoke->wheelParticles) n += p->isEmitting();
    return n;
  }
  GameObject* root;
  engine::AudioSource* sound;
  game::SmokeIntanition* smoke;
};

TEST(SmokeIntanition, EveryWheelGetsItsEmitterAndSmokesForASecondOnEachEnable) {
  World world;
  SmokyCar c(world);
  ASSERT_EQ(c.smoke->wheelParticles.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    engine::Transform& emitter = c.smoke->wheelParticles[i]->transform();
    EXPECT_EQ(emitter.parent(), &c.smoke->allWheelColliders[i]->transform());
    EXPECT_EQ(emitter.localPosition(), glm::vec3(0.0f));
  }
  // Each round checks at 0.3, 1.1 and 1.3 s after the enable. Smoke is still on at 1.1 and off by
  // 1.3, while the volume passes 0.7 at 0.3 s on its way to 0.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "created" : "enabled again");
    EXPECT_EQ(c.smoking(), 4);
    world.runFor(0.3, kStep);
    EXPECT_TRUE(c.sound->isPlaying());
    EXPECT_NEAR(c.sound->volume(), 0.7f, 0.03f);
    world.runFor(0.8, kStep);
    EXPECT_EQ(c.smoking(), 4);
    world.runFor(0.2, kStep);
    EXPECT_EQ(c.smoking(), 0);
    EXPECT_EQ(c.sound->volume(), 0.0f);
    // Switching off and on triggers the next enable. It also runs after the second round, so the
    // emitter count is checked after three enables and the sound is stopped right after a fresh
    // one.
    c.root->setActive(false);
    c.root->setActive(true);
  }
  EXPECT_EQ(engine::findObjectsOfType<engine::ParticleSystem>().size(), 4u) << "made once";
  c.smoke->disaleSkidSound();
  EXPECT_FALSE(c.sound->isPlaying());
}

}  // namespace
