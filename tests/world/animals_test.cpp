/*
 * Runs the scripted animals, walkers and scenery in small worlds and checks where they end up,
 * what they switch on or off and which log lines they leave. The dog cases build a whole mission
 * level, because the end of the entry walk has to start play there. The others need just an
 * object, a path or a few points and, for the deer, a trigger that a player body enters. Log lines
 * serve as evidence that an ending is reported once and not on each frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mission/mission_scene.h"
#include "platform/media/animation.h"
#include "platform/media/animator.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_character.h"
#include "platform/packages/character/third_person_user_control.h"
#include "platform/packages/pathfollow/path.h"
#include "world/CarMoveScript.h"
#include "world/DeerFollower.h"
#include "world/DeerTrigger.h"
#include "world/DogAnimations.h"
#include "world/Follower.h"
#include "world/MovingBird.h"
#include "world/wavepoints.h"
#include "world_scene.h"

using engine::GameObject;
using engine::testkit::World;
using world_test::kStep;

namespace {

// Compares whole lines, so "ended" does not also count "ended2".
int linesWith(const World& world, const std::string& text) {
  int n = 0;
  for (const auto& line : world.logLines()) n += line == text;
  return n;
}

// Points are local to the parent if there is one, so a path under the parked vehicle turns with
// it.
engine::Path& addPath(World& world, std::vector<glm::vec3> points,
                      engine::Transform* parent = nullptr) {
  GameObject& object = world.scene().createObject("Path", parent);
  return object.addComponent<engine::Path>(std::move(points), engine::PathShape::Linear);
}

// A dog level of the mission scene: the walkable dog, the parked vehicle turned to face
// east, its entry volume and the entry path inside it.
struct DogLevel {
  DogLevel(World& world, mwtest::MissionScene& m) {
    engine::Scene& s = world.scene();
    game::Level& level = m.addLevel({0, 0, 20});
    level.dogLevel = true;
    // Gives the parked vehicle a heading the dog does not have, so the later turn to 90 degrees
    // can be seen.
    level.LastKnownPosition->transform().setEulerAngles({0, 90, 0});
    GameObject& dogStart = s.createObject("DogStart", &level.transform());
    dogStart.transform().setPosition({-10, 0, 0});
    level.dogPosition = &dogStart;

    dog = &s.createObject("Dog");
    // Starts inactive, as it is the level start that has to bring the dog in.
    dog->setActive(false);
    // The character animates its own walking; the display walk is the dog's "walk".
    dog->addComponent<engine::ThirdPersonCharacter>().walkParameter = "Forward";
    input = &dog->addComponent<engine::ThirdPersonUserControl>();
    animator = &dog->addComponent<engine::Animator>();
    onFoot = &dog->addComponent<game::DogAnimations>();
    follower = &dog->addComponent<game::Follower>();
    // Off until the dog reaches the entry. Its PathSource is left unset here, and a follower that
    // runs without one switches itself off with an error.
    follower->setEnabled(false);
    follower->speed = 4.0f;
    m.levels->dogs.emplace_back(dog);

    parked = &s.createObject("Parked");
    parked->setActive(false);
    // The 2 m of entry path take half a second at the follower's speed of 4.
    addPath(world, {{-2, 0, 0}, {0, 0, 0}}, &parked->transform());
    entry = &s.createObject("Entry", &parked->transform());
    // The entry is found by this tag, and its collider is a trigger so that the dog can walk into
    // it.
    entry->setTag("carentry");
    entry->transform().setLocalPosition({0, 0, -3});
    entry->addComponent<engine::BoxCollider>(glm::vec3(2)).setTrigger(true);
    m.levels->dummyCars.emplace_back(parked);

    follow = &s.createObject("ThirdPersonCamera");
    follow->addComponent<engine::ThirdPersonCamera>().target = &dog->transform();
    entryCamera = &s.createObject("EntryCamera");
    entryCamera->setActive(false);
    // Unlike the follow camera's own angle, so that matching rotations later prove that one was
    // copied or turned to the other.
    entryCamera->transform().setEulerAngles({20, 180, 0});
    // The other camera and the animator are not set here: the script has to find them itself.
    onFoot->cam2 = entryCamera;
  }

  GameObject* dog = nullptr;
  engine::ThirdPersonUserControl* input = nullptr;
  engine::Animator* animator = nullptr;
  game::DogAnimations* onFoot = nullptr;
  game::Follower* follower = nullptr;
  GameObject* parked = nullptr;
  GameObject* entry = nullptr;
  GameObject* follow = nullptr;
  GameObject* entryCamera = nullptr;
};

TEST(DogAnimations, WalkingIntoTheEntryHandsOverToTheEntryCamera) {
  World world;
  mwtest::chooseMission();
  mwtest::progress();
  mwtest::MissionScene m(world);
  DogLevel d(world, m);
  m.wake();
  world.runFor(0.5);
  ASSERT_TRUE(d.dog->activeSelf());
  // Found at start, since DogLevel leaves both fields empty.
  EXPECT_EQ(d.onFoot->cam1.get(), d.follow);
  EXPECT_EQ(d.onFoot->doganim.get(), d.animator);

  // Placed into the trigger directly, which stands in for walking there; the next 0.1 s let
  // physics report the contact.
  d.dog->transform().setPosition(d.entry->transform().position());
  world.runFor(0.1);
  EXPECT_FALSE(d.entry->activeSelf());
  // With the collider and the player's control off, the follower alone moves the dog from here on.
  EXPECT_FALSE(d.dog->getComponent<engine::CapsuleCollider>()->enabled());
  EXPECT_FALSE(d.input->enabled());
  EXPECT_TRUE(d.animator->getBool("walk"));
  EXPECT_NEAR(d.dog->transform().eulerAngles().y, 90.0f, 0.01f) << "turned like the vehicle";
  EXPECT_FALSE(d.follow->activeSelf());
  EXPECT_TRUE(d.entryCamera->activeSelf());
  EXPECT_LT(engine::angle(d.follow->transform().rotation(), d.entryCamera->transform().rotation()),
            0.01f);
  ASSERT_TRUE(d.follower->enabled());

  // The player appears when the entry path ends, after about half a second.
  ASSERT_TRUE(world.runUntil([&] { return m.player() != nullptr; }, 1.0));
  // Runs on past the end, so a second start of play or a repeated log line would show up.
  world.runFor(1.0);
  EXPECT_EQ(linesWith(world, "Path Ended"), 1);
  EXPECT_EQ(engine::findGameObjectsWithTag("Player").size(), 1u) << "play started once";
}

TEST(Follower, APathShorterThanOneFrameEndsOnTheFirstFrameAndStartsPlayOnce) {
  World world;
  mwtest::chooseMission();
  mwtest::progress();
  mwtest::MissionScene m(world);
  DogLevel d(world, m);
  m.wake();
  world.runFor(0.5);
  // Play must not have begun yet, or the check after the single step would prove nothing.
  ASSERT_EQ(m.player(), nullptr);
  // One centimetre at speed 4 takes 2.5 ms, less than a frame, so start and end fall into the same
  // update.
  d.follower->PathSource = &addPath(world, {{0, 0, 0}, {0, 0, 0.01f}});
  d.follower->setEnabled(true);
  world.step();
  EXPECT_TRUE(d.follower->_pathEnded);
  EXPECT_NE(m.player(), nullptr);
  world.runFor(0.5);
  EXPECT_EQ(engine::findGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(linesWith(world, "Path Ended"), 1);
}

TEST(Follower, WithoutAPathItSwitchesOffWithOneErrorLine) {
  World world;
  GameObject& walker = world.scene().createObject("Walker");
  auto& follower = walker.addComponent<game::Follower>();
  world.runFor(0.2);
  EXPECT_FALSE(follower.enabled());
  int errors = 0;
  for (const auto& line : world.logLines())
    errors += line.find("PathSource is not set") != std::string::npos;
  // One line in 0.2 s of frames shows that the follower stopped after the first complaint.
  EXPECT_EQ(errors, 1);
}

// A deer with a 10 m path along +X at speed 5, so a full run takes 2 s. It has no trigger of its
// own; a test connects one.
struct Deer {
  explicit Deer(World& world) {
    object = &world.scene().createObject("Deer");
    auto& animation = object->addComponent<engine::Animation>();
    // Keeps the clip from playing by itself, so that "Gallop" running later is the doing of the
    // script.
    animation.setPlayAutomatically(false);
    animation.addClip({"Gallop", 1.0f, true, {}});
    follower = &object->addComponent<game::DeerFollower>();
    follower->PathSource = &addPath(world, {{0, 0, 0}, {10, 0, 0}});
    follower->speed = 5.0f;
  }
  GameObject* object;
  game::DeerFollower* follower;
};

TEST(DeerFollower, WaitsForItsTriggerGallopsAlongAndIsGoneAtTheEnd) {
  World world;
  Deer deer(world);
  GameObject& trigger = world_test::addBox(world, "DeerTrigger", {0, 0, 50}, {4, 4, 4}, true);
  trigger.addComponent<game::DeerTrigger>().deer.emplace_back(deer.object);
  world.runFor(0.5);
  EXPECT_EQ(deer.follower->distancetravelled, 0.0f);

  // Starts 30 m away from the trigger, which spans z = 48 to 52, so moving it to z = 50 is a fresh
  // entry.
  GameObject& player = world_test::addBox(world, "Player", {0, 0, 80}, {1, 1, 1});
  player.setTag("Player");
  player.addComponent<engine::Rigidbody>().setKinematic(true);
  player.transform().setPosition({0, 0, 50});
  // One second at speed 5 brings the deer about half way.
  world.runFor(1.0, kStep);
  ASSERT_TRUE(deer.follower->startPath);
  EXPECT_TRUE(deer.object->getComponent<engine::Animation>()->isPlaying("Gallop"));
  // The path runs from the origin along X, so the x position and the distance travelled are the
  // same number.
  EXPECT_NEAR(deer.object->transform().position().x, deer.follower->distancetravelled, 1e-3f);
  EXPECT_GT(deer.object->transform().forward().x, 0.99f) << "facing along the path";

  // Triggered again half way: it keeps its distance.
  float travelled = deer.follower->distancetravelled;
  // Leaving for 0.1 s and coming back makes the trigger fire a second time.
  player.transform().setPosition({0, 0, 80});
  world.runFor(0.1, kStep);
  player.transform().setPosition({0, 0, 50});
  world.step(kStep);
  EXPECT_GE(deer.follower->distancetravelled, travelled);

  // Together with the time before, this is about 2.6 s since the first entry, past the 2 s that
  // the path takes.
  world.runFor(1.5, kStep);
  EXPECT_TRUE(deer.follower->_pathEnded);
  EXPECT_FALSE(deer.object->activeSelf());
  // Remembered before a third entry, which must neither wake the deer nor move it on.
  float ended = deer.follower->distancetravelled;
  player.transform().setPosition({0, 0, 80});
  world.runFor(0.1, kStep);
  player.transform().setPosition({0, 0, 50});
  world.runFor(0.5, kStep);
  EXPECT_EQ(deer.follower->distancetravelled, ended) << "an ended deer stays gone";
}

TEST(MovingBird, DriftsSidewaysEveryPhysicsStepAndBobsAboutItsStartHeight) {
  World world;
  GameObject& bird = world.scene().createObject("Bird");
  bird.transform().setPosition({0, 30, 0});
  auto& moving = bird.addComponent<game::MovingBird>();
  moving.horizontalSpeed = 0.1f;
  moving.verticalSpeed = 2.0f;
  moving.amplitude = 1.5f;
  // Both start outside the expected range of 28.5 to 31.5, so the first step replaces them.
  float lowest = 100, highest = 0;
  // 200 steps of 20 ms are 4 s. The sine of 2t repeats after about 3.14 s, so both turning points
  // are passed.
  for (int i = 0; i < 200; ++i) {
    world.step(kStep);
    lowest = std::min(lowest, bird.transform().position().y);
    highest = std::max(highest, bird.transform().position().y);
  }
  // The speed is a distance per step: 0.1 times 200 steps is 20, and the tolerance forgives one
  // step missed at the start.
  EXPECT_NEAR(bird.transform().position().x, 0.1f * 200, 0.11f);
  // The height follows the clock and not a running sum, so it can be worked out for the present
  // moment.
  EXPECT_NEAR(bird.transform().position().y,
              30 + std::sin(static_cast<float>(engine::Time::realtimeSinceStartup()) * 2.0f) * 1.5f,
              1e-3f);
  EXPECT_NEAR(lowest, 28.5f, 0.05f);
  EXPECT_NEAR(highest, 31.5f, 0.05f);
}

// A route object with its points as children and a separate walker that the script moves. The
// speed of 0.5 cannot be meant per second: the walker covers 5 m in little more than a second at
// most.
struct Worker {
  Worker(World& world, std::vector<glm::vec3> points, bool returable) {
    GameObject& walker = world.scene().createObject("Worker");
    GameObject& route = world.scene().createObject("WorkerRoute");
    script = &route.addComponent<game::wavepoints>();
    script->Worker = &walker;
    script->returable = returable;
    script->speed = 0.5f;
    for (glm::vec3 p : points) {
      GameObject& point = world.scene().createObject("Point", &route.transform());
      point.transform().setPosition(p);
      script->Movementpoints.emplace_back(&point);
    }
  }
  glm::vec3 at() const { return script->Worker->transform().position(); }
  game::wavepoints* script;
};

TEST(wavepoints, WalksThePointsInOrderFacingEach) {
  World world;
  Worker w(world, {{0, 0, 5}, {5, 0, 5}}, false);
  world.runFor(0.1);
  EXPECT_GT(w.script->Worker->transform().forward().z, 0.99f);
  // The counter is the index of the point being walked to; it turns to 1 when the first point is
  // reached.
  ASSERT_TRUE(world.runUntil([&] { return w.script->counter == 1; }, 1.0));
  // Exact equality holds because the walker is set onto the point and does not stop near it.
  EXPECT_EQ(w.at(), glm::vec3(0, 0, 5));
  world.runFor(0.1);
  EXPECT_GT(w.script->Worker->transform().forward().x, 0.99f);
  ASSERT_TRUE(world.runUntil([&] { return w.at() == glm::vec3(5, 0, 5); }, 1.0));
  world.runFor(1.0);
  EXPECT_EQ(linesWith(world, "ended"), 1) << "told once, not every frame it stands there";
  EXPECT_EQ(w.at(), glm::vec3(5, 0, 5));
}

// With a single point the counter has nowhere to go and stays 0 either way, so the log line is
// what tells the two endings apart.
TEST(wavepoints, OnePointReachedEndsOrStartsOver) {
  for (bool returable : {false, true}) {
    SCOPED_TRACE(returable ? "returable" : "once");
    World world;
    Worker w(world, {{3, 0, 0}}, returable);
    world.runFor(1.0);
    EXPECT_EQ(w.at(), glm::vec3(3, 0, 0));
    EXPECT_EQ(w.script->counter, 0);
    EXPECT_EQ(linesWith(world, returable ? "ended2" : "ended"), 1);
    EXPECT_EQ(linesWith(world, returable ? "ended" : "ended2"), 0);
  }
}

TEST(CarMoveScript, DrivesStraightAtItsTargetOnceToldAndStopsShortOfIt) {
  World world;
  GameObject& goal = world.scene().createObject("Goal");
  goal.transform().setPosition({0, 0, 20});
  GameObject& car = world.scene().createObject("SceneryCar");
  car.addComponent<engine::Animator>();
  auto& mover = car.addComponent<game::CarMoveScript>();
  mover.moveNext = true;  // cleared at start: only a later order counts
  mover.target = &goal.transform();
  mover.speed = 10.0f;
  // Lets the start run, which clears the flag set above; a car that had kept it would have moved
  // by now.
  world.runFor(0.5);
  EXPECT_EQ(car.transform().position(), glm::vec3(0.0f));
  mover.moveForward();
  // The order switches the animator off, so it cannot work against the position that the script
  // sets.
  EXPECT_FALSE(car.getComponent<engine::Animator>()->enabled());
  mover.moveNext = true;
  world.runFor(1.0);
  // Speed 10 for one second, this time in units per second.
  EXPECT_NEAR(car.transform().position().z, 10.0f, 0.2f);
  world.runFor(2.0);
  EXPECT_FALSE(mover.moveNext);
  // It stops 2 short of the goal at 20, which takes 1.8 of the 3 s, and clears its own flag there.
  EXPECT_NEAR(car.transform().position().z, 18.0f, 0.2f);
  EXPECT_GT(linesWith(world, "move"), 100);
}

}  // namespace
