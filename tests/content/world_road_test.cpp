/*
 * Drives the player's vehicle into one roadside set at a time and checks what the set does. A
 * table pairs a name with a function that builds the set about 20 units ahead and returns an
 * Outcome: a condition polled while the vehicle drives, then checks to run once it holds. The set
 * is placed before the road is opened, and the drive has 8 seconds to set it off. The checks may
 * step the world further, so their timings count from the moment the set went off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "camera/MyCameraScript.h"
#include "camera/shake_rig.h"
#include "content/environment/CameraArea.h"
#include "content/world/Animals.h"
#include "content/world/CutIns.h"
#include "content/world/FinishGate.h"
#include "content/world/Hazards.h"
#include "content/world/Pickups.h"
#include "content/world/Ramps.h"
#include "content/world/Switches.h"
#include "mission/FinishLineController.h"
#include "platform/media/animation.h"
#include "platform/media/audio_source.h"
#include "platform/media/light.h"
#include "platform/packages/birds/bird.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/physics/physics.h"
#include "world_stage.h"

using namespace game::content;
using engine::GameObject;
using engine::testkit::World;
using engine::vehicle::CameraMode;
using game::MConstants;
using world_stage::Road;

namespace {

// What a set on the road does once the player's vehicle has driven into it.
struct Outcome {
  // Polled during the drive, so it may be called many times; some cases also use it to record or
  // set state before the set goes off.
  std::function<bool()> acted;
  // Does nothing by default, so a case whose condition is the whole test can leave it out.
  std::function<void()> verify = [] {};
};

struct RoadCase {
  const char* name;
  // Builds the set on road.root, about 20 m ahead of the vehicle.
  std::function<Outcome(Road& road)> place;
};
void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class DrivingIn : public ::testing::TestWithParam<RoadCase> {};

TEST_P(DrivingIn, TheSpawnedVehicleSetsEachSetOff) {
  World world;
  Road road(world);
  // Declared after world and road, so it is destroyed before them. Its functions hold references
  // to the road, and one also keeps a shake rig alive.
  Outcome outcome = GetParam().place(road);
  road.open();
  // Stops here if the set never acted; the checks that follow would otherwise report failures that
  // only repeat this one.
  ASSERT_TRUE(road.driveUntil(outcome.acted, 8.0)) << "never set off";
  outcome.verify();
}

Pose ahead(float z = 20.0f) { return {.position = {0.0f, 0.0f, z}}; }

// Reads the shared player data through Instance, so that must exist before a case calls this.
int gold() { return game::PlayerDataController::Instance->playerData.PlayerGold; }

Outcome coin(Road& road) {
  engine::Ref<game::CoinCollector> collector =
      &addCoin(*road.root, "Coin", {.position = {0.0f, 1.0f, 20.0f}});
  // Taken before the drive, so the check is on the gain and does not depend on what the player
  // owned. A coin paid twice would show as a gain of 10.
  int before = gold();
  return {[collector] { return collector->picked; },
          [&road, collector, before] {
            EXPECT_EQ(gold(), before + 5) << "its body and its root both enter: paid once";
            road.world.runFor(0.6, world_stage::kStep);
            EXPECT_FALSE(collector->gameObject().activeSelf());
            // Together with the 0.6 s above, this looks 6.1 s after the pick-up, long enough to
            // notice a coin that comes back within that time.
            road.world.runFor(5.5, world_stage::kStep);
            EXPECT_FALSE(collector->gameObject().activeSelf()) << "a mission's coin stays taken";
          }};
}

Outcome healthKit(Road& road) {
  engine::Ref<game::HealthKit> kit = &addHealthKit(*road.root, "HealthKit", ahead());
  // Lowered so that there is room to heal. The kit adds 30, taking 40 to 70.
  road.m.hud->currentHealth = 40.0f;
  return {[&road] { return road.m.hud->currentHealth > 40.0f; },
          [&road, kit] {
            EXPECT_FLOAT_EQ(road.m.hud->currentHealth, 70.0f);
            EXPECT_FALSE(kit->Inner->activeSelf());
            EXPECT_FALSE(kit->capCollider->enabled());
          }};
}

Outcome water(Road& road) {
  addWater(*road.root, "River", {.position = {0.0f, 0.5f, 20.0f}}, {.size = {20.0f, 3.0f, 6.0f}});
  // Set before the drive starts, so the vehicle reaches the water with its load already marked as
  // lost.
  MConstants::Dropgoods = true;  // the dog fell out on the way
  return {[] { return MConstants::falldown; },
          [&road] {
            EXPECT_TRUE(MConstants::isGameOver);
            EXPECT_TRUE(road.m.gameOverMenu->activeSelf());
          }};
}

Outcome landslide(Road& road) {
  GameObject& message = road.world.scene().createObject("LandslideMessage");
  message.setActive(false);
  // Held by shared pointer because this function returns before the drive starts. The copy in the
  // verify function keeps the rig alive until the checks are done.
  auto shakes = std::make_shared<camera_test::ShakeRig>(
      road.world, camera_test::ShakeRig::Options{.profiles = {kLandslideShake}});
  LandslideRefs slide = addLandslide(*road.root, "Landslide", ahead(), {}, &message);
  // The first rock's height before anything falls, in world space, to compare with after the
  // slide.
  float rockHeight = slide.rocks->transform().child(0).position().y;
  return {[slide] { return slide.slide->statement->activeSelf(); },
          [&road, slide, rockHeight, shakes] {
            auto* body = road.m.player()->getComponent<engine::Rigidbody>();
            EXPECT_TRUE(body->isKinematic()) << "held while the rocks fall";
            EXPECT_TRUE(slide.camera->activeSelf());
            // Gravity is global to the physics, so the slide changes it for everything in the
            // world. The last check below makes sure that it is put back.
            EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0.0f, -20.0f, 0.0f));
            // The script's own stored position is the resting point; the camera's transform is
            // what the shake moves away from it.
            const glm::vec3 rest = slide.camera->getComponent<game::MyCameraScript>()->pos;
            road.world.runFor(1.0, world_stage::kStep);  // the shake comes at 1 s
            float moved = 0.0f;
            for (int frame = 0; frame < 5; ++frame) {  // it moves on frames with a new sample
              road.world.step(world_stage::kStep);
              // Keeps the largest distance over five frames, since a single frame may fall between
              // samples or pass close to the resting point.
              moved = std::max(moved, glm::distance(slide.camera->transform().position(), rest));
            }
            EXPECT_LT(slide.rocks->transform().child(0).position().y, rockHeight - 2.0f);
            EXPECT_EQ(shakes->running(), 1u);
            EXPECT_GT(moved, 1e-4f) << "the landslide camera shows the shake";
            // 1 s, five steps and 2 s have now gone by since the slide began, just past the
            // camera's 3 s.
            road.world.runFor(2.0, world_stage::kStep);  // the camera's 3 s are up
            EXPECT_FALSE(body->isKinematic());
            EXPECT_FALSE(slide.camera->activeSelf());
            EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
          }};
}

Outcome ramp(Road& road) {
  RampRefs ramp = addRamp(*road.root, "Ramp", ahead());
  return {[ramp] { return ramp.camera->activeSelf(); },
          [&road, ramp] {
            // The lookup is guarded so that a vehicle without a "Body" child ends in a failed
            // assertion and not in a null dereference. The assertion leaves this function alone,
            // which is enough to skip the lines that use body.
            GameObject* body = road.m.player()->transform().find("Body")
                                   ? &road.m.player()->transform().find("Body")->gameObject()
                                   : nullptr;
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(ramp.ramp->smooth->target.get(), &body->transform());
            road.world.runFor(0.5, world_stage::kStep);
            glm::vec3 toCar = body->transform().position() - ramp.camera->transform().position();
            // The dot product of two unit vectors is the cosine of the angle between them, so
            // above 0.9 means that the vehicle is within about 26 degrees of the middle of the
            // view.
            EXPECT_GT(glm::dot(glm::normalize(toCar), ramp.camera->transform().forward()), 0.9f)
                << "it watches the jump";
          }};
}

Outcome finishGate(Road& road) {
  FinishGateRefs gate = addFinishGate(*road.root, "FinishGate", ahead());
  // The lap line under the gate, crossed before the lap is armed: the wrong way round.
  engine::BoxCollider& line =
      addTrigger(*road.root, "LapLine", {.size = {12.0f, 3.0f, 1.0f}, .pose = {{0, 1.5f, 20.0f}}});
  // Shares the gate's spot, so the same drive crosses both. The gate still has to celebrate
  // although the line's lap is not armed.
  line.gameObject().addComponent<game::FinishLineController>();
  return {[gate] { return gate.particle->activeSelf(); },
          [&road, gate] {
            EXPECT_FALSE(gate.banner->activeSelf());
            road.world.runFor(0.3, world_stage::kStep);
            for (const auto& part : gate.parts) {
              glm::vec3 at = part->transform().position();
              glm::vec3 v = part->getComponent<engine::Rigidbody>()->velocity();
              // Cut loose from the gate, so the parts move on their own physics and not with a
              // parent.
              EXPECT_EQ(part->transform().parent(), nullptr);
              EXPECT_GT(at.y, 5.0f) << part->name() << " thrown up";
              // Parts near the middle have no clear side to fly to, so their sideways direction is
              // not checked.
              if (std::abs(at.x) > 1.0f) {
                // The product is positive when speed and position have the same sign: a part at x
                // = -3 moving at -2 gives 6, so it is heading outwards.
                EXPECT_GT(v.x * at.x, 0.0f) << part->name() << " away";
              }
            }
          }};
}

Outcome switchCar(Road& road) {
  SwitchCarRefs point =
      addSwitchCar(*road.root, "SwitchPoint", ahead(), {}, mwtest::vehiclePrefab("SpareVehicle"));
  // The vehicle that drives in, taken when it first shows.
  auto old = std::make_shared<std::optional<engine::Ref<GameObject>>>();
  // The slot is shared by both functions: the polling one fills it on its first call and later
  // calls leave it alone. Reading the player after the switch would give the new vehicle.
  return {[&road, point, old] {
            if (!*old) *old = engine::Ref<GameObject>(road.m.player());
            return point.car->gameObject().activeSelf();
          },
          [&road, point, old] {
            // One step is allowed for the old vehicle to go and for the camera to take up the new
            // one.
            road.world.step(world_stage::kStep);
            // The two stars reach through the shared pointer and the optional to the Ref, which
            // reads as false once its object is gone.
            EXPECT_FALSE(**old) << "the old vehicle is gone";
            EXPECT_EQ(road.m.camera->playerVehicle(), &point.car->transform());
            EXPECT_FALSE(point.switcher->gameObject().activeSelf()) << "it acts once";
          }};
}

Outcome balls(Road& road) {
  BallsRefs set = addBalls(*road.root, "Balls", ahead());
  float height = set.balls[0]->transform().position().y;
  // The balls hang in place while kinematic, so the first one being let go is the sign that the
  // set went off.
  return {[set] { return !set.balls[0]->isKinematic(); },
          [&road, set, height] {
            road.world.runFor(0.5, world_stage::kStep);
            for (const auto& ball : set.balls) EXPECT_FALSE(ball->isKinematic());
            // Half a second of free fall at 9.81 covers about 1.2 units, so a drop of 0.5 leaves
            // room for a ball that is slowed or knocked.
            EXPECT_LT(set.balls[0]->transform().position().y, height - 0.5f) << "falling";
          }};
}

Outcome birdFlock(Road& road) {
  BirdFlockRefs birds = addBirdFlock(*road.root, "Birds", ahead());
  // A global flag tells that the flock was scared; the birds themselves are checked half a second
  // later.
  return {[] { return MConstants::Isbirfly; },
          [&road, birds] {
            road.world.runFor(0.5, world_stage::kStep);
            auto flying = birds.flock->gameObject().getComponentsInChildren<engine::Bird>();
            ASSERT_EQ(flying.size(), 3u);
            for (auto* bird : flying) EXPECT_NE(bird->state(), engine::BirdState::Perched);
            EXPECT_FALSE(birds.trigger->gameObject().activeSelf()) << "it acts once";
          }};
}

Outcome glidingBirds(Road& road) {
  GlidingBirdsRefs birds = addGlidingBirds(*road.root, "Gliders", ahead());
  // The gliders' parent object is hidden until the vehicle arrives, so its becoming active is the
  // trigger's effect.
  return {[birds] { return birds.birds->activeSelf(); },
          [&road, birds] {
            float x = birds.gliders[0]->transform().position().x;
            road.world.runFor(1.0, world_stage::kStep);
            // One second is taken as 50 moves of 0.1, so 5 units along x. The tolerance of 0.2
            // allows for two moves more or fewer.
            EXPECT_NEAR(birds.gliders[0]->transform().position().x, x + 0.1f * 50, 0.2f);
          }};
}

Outcome deer(Road& road) {
  DeerRefs herd = addDeer(*road.root, "Deer", ahead());
  return {[herd] { return herd.deer[0]->startPath; },
          [&road, herd] {
            GameObject& animal = herd.deer[0]->gameObject();
            road.world.runFor(0.5, world_stage::kStep);
            EXPECT_TRUE(animal.getComponent<engine::Animation>()->isPlaying("Gallop"));
            // Shows that the animal really covers ground after half a second, and does not gallop
            // on the spot.
            EXPECT_GT(herd.deer[0]->distancetravelled, 2.0f);
            // With the half second before, the deer has 8.5 s to finish its path, which must both
            // mark the end and hide the animal.
            road.world.runFor(8.0, world_stage::kStep);
            EXPECT_TRUE(herd.deer[0]->_pathEnded);
            EXPECT_FALSE(animal.activeSelf()) << "gone at its path's end";
          }};
}

Outcome cutIn(Road& road) {
  GameObject& flash = road.world.scene().createObject("Flash");
  // Hidden at first, so that the later checks can tell when the cut-in shows it and when it takes
  // it away again.
  flash.setActive(false);
  CutInRefs cut = addCutIn(*road.root, "CutIn", ahead(), {.image = &flash});
  engine::vehicle::VehicleCamera* follow = road.m.camera;
  // This condition also changes state: while time runs at full speed it keeps putting the camera
  // in the first-person view. It stops once time slows, so the cut-in's own change to the chase
  // view is not overwritten.
  return {[follow] {
            // Driving from the interior view, which the cut-in must hand back.
            if (engine::Time::timeScale() == 1.0f) follow->cameraMode = CameraMode::FPS;
            return engine::Time::timeScale() == 0.5f;
          },
          [&road, cut, follow] {
            // These pointers are read to the end, after the light and the camera have been
            // switched off. That works because the cut-in deactivates its objects and does not
            // destroy them.
            auto* light = cut.light->getComponent<engine::Light>();
            auto* click = cut.camera->getComponent<engine::AudioSource>();
            EXPECT_TRUE(cut.camera->activeSelf());
            EXPECT_EQ(follow->cameraMode, CameraMode::TPS) << "the chase view under the cut-in";
            EXPECT_FLOAT_EQ(light->intensity(), 0.0f);
            // At the start the light is dark and the picture hidden: time has slowed, but the
            // flash is still to come.
            EXPECT_FALSE(cut.image->activeSelf());
            road.world.runFor(0.85, world_stage::kStep);  // 0.425 s of half-speed game time
            EXPECT_FLOAT_EQ(light->intensity(), 1.0f);
            EXPECT_TRUE(cut.image->activeSelf());
            EXPECT_TRUE(click->isPlaying());
            // 1.05 s of running at half speed is 0.525 s of game time, by which the flash must be
            // over.
            road.world.runFor(0.2, world_stage::kStep);
            EXPECT_FALSE(cut.light->activeSelf());
            EXPECT_FALSE(cut.image->activeSelf());
            EXPECT_FALSE(click->enabled());
            road.world.runFor(0.8, world_stage::kStep);  // 0.9 s of game time in all
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
            EXPECT_FALSE(cut.camera->activeSelf());
            // The view set during the drive comes back, so the cut-in has to remember the mode it
            // found and not assume the chase view.
            EXPECT_EQ(follow->cameraMode, CameraMode::FPS);
            EXPECT_FALSE(cut.trigger->gameObject().activeSelf()) << "it acts once";
            // Counts starts, so a sound that was played again and then stopped would still be
            // caught.
            EXPECT_EQ(click->startCount(), 1u) << "one flash";
          }};
}

// A new set needs a function like those above and a row here. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits.
const RoadCase kRoad[] = {
    {"Coin", coin},           {"HealthKit", healthKit},
    {"Water", water},         {"Landslide", landslide},
    {"Ramp", ramp},           {"FinishGate", finishGate},
    {"SwitchCar", switchCar}, {"Balls", balls},
    {"BirdFlock", birdFlock}, {"GlidingBirds", glidingBirds},
    {"CutIn", cutIn},         {"Deer", deer},
};

INSTANTIATE_TEST_SUITE_P(WorldContent, DrivingIn, ::testing::ValuesIn(kRoad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
