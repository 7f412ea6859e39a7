// What the world does to a mission in the loaded environment scenes: knocks on the dog,
// hits on the body, a vehicle on its roof, a revive, a cut-in and a landslide on the road.
#include <gtest/gtest.h>

#include "content/environment_stage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "camera/MyCameraScript.h"
#include "camera/ShakeManager.h"
#include "content/builders/Markers.h"
#include "content/world/CutIns.h"
#include "content/world/FixedCamera.h"
#include "content/world/Hazards.h"
#include "mission/CargoHitRelay.h"
#include "mission/Goods2.h"
#include "mission/GoodsCopntroller.h"
#include "mission/HudMenuManager.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"
#include "state/MConstants.h"

using engine::GameObject;
using game::MConstants;
using Tolvane::CameraShake::ShakeManager;

namespace {

// Level 2: a timed run with the Fila, which may take two knocks; the third fails it.
constexpr int kLevel = 2;

// Each test starts with level 2 loaded and one second already run. The helpers look their objects
// up at each call instead of keeping them, which matters because a revive swaps the dog for a
// copy. Crates thrown by throwCrate() provide the knocks and hits; sets on the road hang under
// road().
class MissionEvents : public EnvironmentStage {
 public:
  // The vehicle at its start, settled on the ground, the briefing still up.
  void SetUp() override {
    play(kLevel);
    world.runFor(1.0);
  }

  game::GoodsCopntroller& cargo() {
    return *vehicle().getComponentInChildren<game::GoodsCopntroller>();
  }
  // Takes the first active entry of the list. The revive switches this object off and puts a copy
  // in cargo().Cargo, so a reference taken earlier keeps naming the original.
  GameObject& shownDog() {
    for (const auto& dog : cargo().GoodsItemList) {
      if (dog->activeSelf()) return *dog;
    }
    throw std::runtime_error("no dog shown");
  }
  float health() { return game::HudMenuManager::instance->currentHealth; }
  // A root at the map's origin for the sets a test puts on the road.
  GameObject& road() {
    // Created on first use and found again afterwards, so sets added in one test share a root.
    // With the root at the origin, the world positions from ahead() can be given to its children
    // as they are.
    GameObject* road = world.find("Road");
    return road ? *road : game::content::addRoot(world.scene(), "Road");
  }
  glm::vec3 ahead(float metres) {
    return vehicle().transform().position() + vehicle().transform().forward() * metres;
  }

  // A crate thrown from `from` at `aim` (both in the target's space) at `speed`; gone
  // again after it struck.
  void throwCrate(GameObject& target, glm::vec3 from, float speed, std::string tag = "Untagged",
                  glm::vec3 aim = glm::vec3(0.0f)) {
    // Both points are turned into world space here. For the dog, from {0, 1.2, 0} with the default
    // aim is a throw from 1.2 m above it at its own origin.
    engine::Transform& t = target.transform();
    glm::vec3 start = t.transformPoint(from);
    GameObject& crate = world.scene().createObject("Crate");
    crate.setTag(std::move(tag));
    crate.transform().setPosition(start);
    crate.addComponent<engine::BoxCollider>(glm::vec3(0.3f));
    auto& body = crate.addComponent<engine::Rigidbody>();
    body.mass = 5.0f;
    world.step();  // in the world first: a body's first step starts it at rest
    // The direction is worked out from where the crate is after the step, not from start, and
    // normalised, so speed alone sets how fast it flies. It is aimed once, so the target must
    // stand still.
    body.setVelocity(glm::normalize(t.transformPoint(aim) - crate.transform().position()) * speed);
    // At 10 m/s the crate covers about 4 m in this time, enough for the throws from 3 m.
    world.runFor(0.4);
    engine::destroy(crate);
    world.runFor(1.0);  // past the knock's gap
  }
};

TEST_F(MissionEvents, KnocksOnTheDogFailTheMissionPastItsToleranceAndTheReviveSeatsItAgain) {
  GameObject& dog = shownDog();
  const glm::vec3 above{0.0f, 1.2f, 0.0f};
  // Same throw as the ones that count; only the tag differs, and the counter must stay at 0.
  throwCrate(dog, above, 6.0f, "Goods");  // another piece of cargo
  EXPECT_EQ(MConstants::Goodscounter, 0);
  throwCrate(dog, above, 6.0f);
  throwCrate(dog, above, 6.0f);
  EXPECT_EQ(MConstants::Goodscounter, 2);
  EXPECT_FALSE(MConstants::isGameOver) << "two knocks are within the tolerance";
  // The third knock is the first past the tolerance of two, so the mission ends here and the
  // vehicle is held.
  throwCrate(dog, above, 6.0f);
  EXPECT_TRUE(MConstants::isGameOver);
  EXPECT_TRUE(MConstants::setGoosText) << "lost for the dropped cargo";
  EXPECT_TRUE(vehicle().getComponent<engine::Rigidbody>()->isKinematic()) << "held";

  game::HudMenuManager::instance->Revive();
  world.runFor(0.3);
  EXPECT_FALSE(MConstants::isGameOver);
  EXPECT_FALSE(MConstants::Dropgoods);
  EXPECT_FALSE(vehicle().getComponent<engine::Rigidbody>()->isKinematic()) << "let go at once";
  EXPECT_FALSE(dog.activeSelf());
  ASSERT_TRUE(cargo().Cargo);
  GameObject& copy = *cargo().Cargo;
  EXPECT_TRUE(copy.activeInHierarchy());
  // The controller must point at the copy's Goods2 after the revive; left on the switched-off dog,
  // it would miss what happens to the new one.
  EXPECT_EQ(cargo().goods2.get(), copy.getComponent<game::Goods2>());
  EXPECT_NEAR(glm::distance(copy.transform().position(), dog.transform().position()), 0.0f, 0.05f)
      << "seated where the dog rode";
  // Read first and compared by difference, so the check doesn't depend on what the revive does to
  // the counter.
  const int before = MConstants::Goodscounter;
  throwCrate(copy, above, 6.0f);
  EXPECT_EQ(MConstants::Goodscounter, before + 1) << "the rebuilt dog reports its knocks too";
}

TEST_F(MissionEvents, HitsOnTheBodyCostHealthButTheGroundAndGentleTouchesDoNot) {
  EXPECT_FLOAT_EQ(health(), 100.0f) << "landing from the spawn is no hit";
  auto* gas = at("Canvas/Hud/Controls/Gas").getComponent<engine::vehicle::DrivingButton>();
  world.click("Canvas/Hud/MissionInfo/Start");
  world.runFor(0.5);
  gas->press();
  world.runFor(3.0);
  gas->release();
  EXPECT_FLOAT_EQ(health(), 100.0f) << "driving over the ground is no hit";
  // A crate is aimed at where the body is at the moment of the throw, so a rolling vehicle could
  // be missed.
  vehicle().getComponent<engine::Rigidbody>()->setVelocity(glm::vec3(0.0f));
  world.runFor(1.0);  // standing, for the crates to find it

  struct Case {
    const char* name;
    float from;  // metres off the body's side
    float speed;
    const char* tag;
    float health;
  };
  // The cases run in order on one vehicle and health carries over: two harmless ones leave 100,
  // then each hit costs 20, giving 80 and 60. A case put in between changes the figures after it.
  const Case cases[] = {
      {"a gentle touch", 1.2f, 1.0f, "Untagged", 100.0f},
      {"the vehicle's own cargo", 3.0f, 10.0f, "Goods", 100.0f},
      {"a hit from the side", 3.0f, 10.0f, "Untagged", 80.0f},
      {"a second hit", 3.0f, 10.0f, "Untagged", 60.0f},
  };
  GameObject& body = vehicle().transform().find("Body")->gameObject();
  // Start and aim share this height of 0.75 m above the body's origin, so the crate flies level
  // into the side.
  const glm::vec3 centre{0.0f, 0.75f, 0.0f};
  for (const Case& c : cases) {
    throwCrate(body, centre + glm::vec3(c.from, 0.0f, 0.0f), c.speed, c.tag, centre);
    EXPECT_FLOAT_EQ(health(), c.health) << c.name;
  }
  // Set by hand to end the mission. The same throw would otherwise take health from 60 to 40.
  MConstants::isGameOver = true;
  throwCrate(body, centre + glm::vec3(3.0f, 0.0f, 0.0f), 10.0f, "Untagged", centre);
  EXPECT_FLOAT_EQ(health(), 60.0f) << "once the mission is over nothing changes";
}

TEST_F(MissionEvents, AVehicleOnItsRoofOffersTheResetOncePerUpset) {
  cargo().value = 100;  // knocks on the way down don't end this mission
  game::VehicleSpawner& spawner = *game::VehicleSpawner::instance;
  auto* caption = at("Canvas/Hud/Reset/Caption").getComponent<engine::Text>();
  // Lifts the vehicle 2.2 m, rolls it by 180 degrees and stops it, so it drops onto its roof.
  // Inside, the local named at is the target position and hides the at() lookup.
  auto overturn = [&] {
    glm::vec3 at = vehicle().transform().position() + glm::vec3(0.0f, 2.2f, 0.0f);
    vehicle().getComponent<engine::Rigidbody>()->setVelocity(glm::vec3(0.0f));
    vehicle().transform().setPositionAndRotation(at, engine::fromEuler({0.0f, 0.0f, 180.0f}));
  };
  overturn();
  // No offer after 1.5 s and one after 2.5 s: the waiting time lies between the two.
  world.runFor(1.5);
  EXPECT_EQ(spawner.countAd, 0) << "not yet: it may still roll back";
  world.runFor(1.0);
  EXPECT_EQ(spawner.countAd, 1);
  EXPECT_TRUE(at("Canvas/Hud/Reset").activeSelf());
  EXPECT_EQ(caption->text(), "Tap Here to Revive");
  world.runFor(3.0);
  EXPECT_EQ(spawner.countAd, 1) << "one offer per upset";

  world.click("Canvas/Hud/Reset");
  world.runFor(1.0);
  // 1 would be exactly upright; 0.9 allows a tilt of about 25 degrees while it settles.
  EXPECT_GT(vehicle().transform().up().y, 0.9f);
  EXPECT_EQ(caption->text(), "");
  // A second upset must bring a second offer, which shows that the limit of one is lifted once the
  // vehicle has been righted.
  overturn();
  world.runFor(2.5);
  EXPECT_EQ(spawner.countAd, 2);
}

TEST_F(MissionEvents, ACutInOnTheRoadTakesOverFlashesOnceAndHandsTheViewBack) {
  game::content::CutInRefs cut =
      game::content::addCutIn(road(), "CutIn", {.position = ahead(30.0f)});
  auto* follow = at("VehicleCamera").getComponent<engine::vehicle::VehicleCamera>();
  // Chosen before the cut-in so that the last checks have a known mode to find again.
  follow->setCameraMode(engine::vehicle::CameraMode::FPS);
  EXPECT_EQ(cut.image.get(), world.find(game::content::kCutInFlashPath)) << "on the HUD";
  auto* view = cut.camera->getComponent<engine::Camera>();
  // The fixed camera needs the greater depth to show over the vehicle's view.
  EXPECT_GT(view->depth(), at("VehicleCamera").getComponent<engine::Camera>()->depth());

  driveInto("Road/CutIn/Trigger");
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_TRUE(cut.camera->activeSelf());
  EXPECT_TRUE(view->enabled()) << "the fixed camera shows";
  EXPECT_FALSE(at("Canvas/Hud/Controls/Camera").activeSelf());
  auto* click = cut.camera->getComponent<engine::AudioSource>();
  world.runFor(1.0);  // 0.5 s of game time: the flash is over
  EXPECT_EQ(click->startCount(), 1u);
  // Time runs at half speed, so the two seconds since the trigger are about one second of game
  // time, after which scale, camera and controls must be back.
  world.runFor(1.0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(cut.camera->activeSelf());
  EXPECT_FALSE(cut.image->activeSelf());
  EXPECT_EQ(follow->cameraMode, engine::vehicle::CameraMode::FPS);
  EXPECT_TRUE(at("Canvas/Hud/Controls/Camera").activeSelf());

  driveInto("Road/CutIn");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "it ran once";
  EXPECT_EQ(click->startCount(), 1u);
}

TEST_F(MissionEvents, ALandslideShakesItsCameraThroughTheScenesShakeManager) {
  GameObject& message = world.scene().createObject("LandslideMessage");
  message.setActive(false);
  game::content::LandslideRefs slide =
      game::content::addLandslide(road(), "Landslide", {.position = ahead(40.0f)}, {}, &message);
  ShakeManager& shakes = *ShakeManager::I;
  // The shake has to go through the object placed in the scene, so the static instance is compared
  // with it by address.
  ASSERT_EQ(&shakes.gameObject(), &at("CameraShake"));

  driveInto("Road/Landslide/Trigger");
  ASSERT_TRUE(slide.camera->activeSelf());
  EXPECT_EQ(slide.camera->getComponent<engine::Camera>()->depth(),
            game::content::kFixedCameraDepth);
  const glm::vec3 rest = slide.camera->getComponent<game::MyCameraScript>()->pos;
  float moved = 0.0f;
  // The largest distance over the 90 frames is kept, because a shaking camera can be back at its
  // resting place in any single frame.
  for (int frame = 0; frame < 90; ++frame) {  // 1.5 s: the shake comes at 1 s
    world.step();
    moved = std::max(moved, glm::distance(slide.camera->transform().position(), rest));
  }
  EXPECT_GT(moved, 1e-3f) << "the landslide camera shook";
  EXPECT_FALSE(world.logContains("sake info with this name does not exists"));
  // Time for the shake to end: no result pending, no processor left in use, and the camera back at
  // rest to within 1e-5.
  world.runFor(1.0);
  EXPECT_FALSE(shakes.ShakeResult.DoProcessShake);
  EXPECT_EQ(shakes.ShakeProcessors.front().processors.size(), 0u) << "back in the pool";
  EXPECT_LT(glm::distance(slide.camera->transform().position(), rest), 1e-5f);
}

}  // namespace
