// The cameras and effects the environment scenes are built with, in the loaded scenes:
// the checkpoint arrow, the shakes, brake lights, the hood view, weather and scenery.
#include <gtest/gtest.h>

#include "content/environment_stage.h"

#include <functional>
#include <memory>
#include <string>

#include "camera/Helper.h"
#include "camera/ShakeManager.h"
#include "content/GameContent.h"
#include "content/ProgressPrefab.h"
#include "content/environment/CameraArea.h"
#include "content/environment/EnvironmentScenes.h"
#include "mission/CheckPointController.h"
#include "mission/LevelsManager.h"
#include "platform/core/engine.h"
#include "platform/media/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/physics/rigidbody.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

using engine::GameObject;
using game::MConstants;
using game::content::GameContent;
using Tolvane::CameraShake::ShakeManager;

namespace {

// Adds to the shared stage a start that gets past the briefing, and shortcuts to the vehicle's
// parts and camera.
class CameraContent : public EnvironmentStage {
 public:
  // Past the briefing, and long enough for the vehicle and its camera to settle.
  void start(int level) {
    play(level);
    // The briefing button may be missing or inactive, depending on the level, and is clicked only
    // when it is there and showing.
    if (GameObject* briefing = world.find("Canvas/Hud/MissionInfo/Start")) {
      if (briefing->activeInHierarchy()) world.click("Canvas/Hud/MissionInfo/Start");
    }
    world.runFor(1.0);
  }

  GameObject& vehiclePart(std::string_view path) {
    // Part paths are relative to the vehicle, whose name is read at run time. The view is made
    // into a string because the two cannot be joined with + directly.
    return at(vehicle().name() + "/" + std::string(path));
  }
  engine::vehicle::VehicleCamera& vehicleCamera() {
    return *at("VehicleCamera").getComponent<engine::vehicle::VehicleCamera>();
  }
};

// The dot product of two unit vectors is the cosine of the angle between them, so 0.999 allows
// about 2.5 degrees. The target must not be at the arrow's own position, where there is no
// direction to normalize.
void expectPointsAt(const engine::Transform& arrow, const GameObject& target) {
  glm::vec3 towards = glm::normalize(target.transform().position() - arrow.position());
  EXPECT_GT(glm::dot(arrow.forward(), towards), 0.999f) << target.name();
}

TEST_F(CameraContent, TheArrowPointsAtTheNextCheckpointAndIsPutAwayAtTheEnd) {
  start(2);
  const engine::Transform& arrow = at("VehicleCamera/Arrow").transform();
  expectPointsAt(arrow, at("Levels/Level2/Route/Checkpoint1/Revive"));
  driveInto("Levels/Level2/Route/Checkpoint1");
  // Gives the arrow time to turn to the new target before its direction is measured.
  world.runFor(1.0);
  ASSERT_EQ(game::CheckPointController::instance->targetCheckPoint.get(),
            &at("Levels/Level2/Route/Checkpoint2/Revive"));
  expectPointsAt(arrow, at("Levels/Level2/Route/Checkpoint2/Revive"));

  // The flag is only read as the world steps, so the arrow is checked a step later. It is switched
  // off, not destroyed, and the reference stays usable.
  MConstants::isGameOver = true;
  world.step();
  EXPECT_FALSE(arrow.gameObject().activeSelf());
}

TEST_F(CameraContent, TheLandslideShakeRunsItsTimeOutWithNoFixedCameraShowing) {
  play(3);
  ShakeManager& shakes = *ShakeManager::I;
  ASSERT_EQ(&shakes.gameObject(), &at("CameraShake"));
  EXPECT_EQ(shakes.CameraTarget.get(), at("VehicleCamera").getComponent<engine::Camera>());

  // Returns null for a name the scene has no shake for, as the "Earthquake" call below shows.
  Tolvane::CameraShake::ShakeProcessor* shake = shakes.AddShake(game::content::kLandslideShake);
  ASSERT_NE(shake, nullptr);
  world.step();
  // The remaining time counts down from the full duration, so a single step must already leave it
  // lower.
  EXPECT_LT(shake->CurrentShakeDuration, shake->Info->ShakeDuration) << "it runs unseen";
  // Longer than the shake lasts. Its object is then inactive but still exists, which is why the
  // pointer can be read afterwards.
  world.runFor(1.5);
  EXPECT_FALSE(shake->gameObject().activeSelf()) << "back in the pool, not waiting for a camera";
  EXPECT_FALSE(shakes.ShakeResult.DoProcessShake);
  // Only the game's own shakes are in the scene.
  EXPECT_EQ(shakes.AddShake("Earthquake"), nullptr);
  EXPECT_TRUE(world.logContains("Earthquake"));
}

TEST_F(CameraContent, TheBrakeLightsComeOnWithTheBrakeButtonAndGoOffOnRelease) {
  start(2);
  GameObject& left = vehiclePart("BrakeLights/Left");
  GameObject& right = vehiclePart("BrakeLights/Right");
  EXPECT_FALSE(left.activeSelf());
  // Rolling forward, so the pedal brakes rather than reverses.
  auto* gas = at("Canvas/Hud/Controls/Gas").getComponent<engine::vehicle::DrivingButton>();
  auto* brake = at("Canvas/Hud/Controls/Brake").getComponent<engine::vehicle::DrivingButton>();
  gas->press();
  world.runFor(1.0);
  gas->release();
  // Rolling with neither pedal pressed must not light them.
  EXPECT_FALSE(left.activeSelf());
  brake->press();
  // A pressed button takes effect through the simulation, so some time has to pass before the
  // lights are read; the same holds after the release.
  world.runFor(0.2);
  EXPECT_TRUE(left.activeSelf());
  EXPECT_TRUE(right.activeSelf());
  brake->release();
  world.runFor(0.2);
  EXPECT_FALSE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
}

TEST_F(CameraContent, FirstPersonHidesTheShellAndShowsTheHoodView) {
  play(2);
  // The shell is hidden through its renderer while its object stays active, hence enabled() here
  // and activeSelf() for the hood view.
  auto* shell = vehiclePart("Shell/Body").getComponent<engine::MeshRenderer>();
  GameObject& hood = vehiclePart("HoodView");
  EXPECT_TRUE(shell->enabled());
  EXPECT_FALSE(hood.activeSelf());
  vehicleCamera().setCameraMode(engine::vehicle::CameraMode::FPS);
  world.step();
  EXPECT_FALSE(shell->enabled());
  EXPECT_TRUE(hood.activeSelf());
  vehicleCamera().setCameraMode(engine::vehicle::CameraMode::TPS);
  world.step();
  EXPECT_TRUE(shell->enabled());
  EXPECT_FALSE(hood.activeSelf());
}

TEST_F(CameraContent, TheCameraButtonTurnsToFirstPersonWhetherTheCameraStartsOnOrOff) {
  // A dog mission starts with the vehicle camera off, a plain run with it on.
  for (int level : {1, 2}) {
    start(level);
    if (level == 1) {
      // Puts the player in the vehicle, which on this level brings its camera into use before the
      // button is tried.
      game::LevelsManager::instance->EnterCar();
      world.runFor(1.0);
    }
    // Fetched anew in each round, since the controls belong to the level just started.
    auto* buttons = at("Canvas/Hud/Controls").getComponent<engine::vehicle::DrivingButtons>();
    ASSERT_TRUE(buttons && buttons->changeCamera) << level;
    // The press is held for one step so that a frame sees it, then released for another; one press
    // must be enough to reach first person.
    buttons->changeCamera->press();
    world.step();
    buttons->changeCamera->release();
    world.step();
    EXPECT_EQ(vehicleCamera().cameraMode, engine::vehicle::CameraMode::FPS) << level;
  }
}

TEST_F(CameraContent, OnlyTheSnowSceneHasTheSnowCurtainTheOthersTheirWeather) {
  for (int level = 1; level <= 3; ++level) {
    play(level);
    // Read after play, because the environment depends on the level just loaded. Exactly one of
    // the two effects is expected: the curtain for environment 1, the weather otherwise.
    const bool snow = MConstants::GetEnv() == 1;
    EXPECT_EQ(world.find("SnowCurtain") != nullptr, snow) << level;
    EXPECT_EQ(world.find("Weather") != nullptr, !snow) << level;
  }
  // The curtain hangs over the vehicle camera once it drives.
  start(2);
  const glm::vec3 camera = at("VehicleCamera").transform().position();
  const glm::vec3 curtain = at("SnowCurtain/SnowFall").transform().position();
  // The height is relative to the camera, 25 units above it, with a small allowance as both may
  // still be moving.
  EXPECT_NEAR(curtain.y - camera.y, 25.0f, 0.05f);
}

TEST_F(CameraContent, ScenerySitsOnLayersTheVehicleCameraDrawsShort) {
  play(3);
  // Indexed by layer number; the entry for a layer used by scenery has to be above 0.
  const auto& distances = at("VehicleCamera").getComponent<engine::Camera>()->layerCullDistances();
  int layered = 0;
  // A std::function is used so that the lambda can call itself by name on the children. Objects on
  // layer 0 are not checked themselves, but their children still are.
  std::function<void(const engine::Transform&)> check = [&](const engine::Transform& t) {
    if (int layer = t.gameObject().layer(); layer != 0) {
      ++layered;
      EXPECT_GT(distances[static_cast<std::size_t>(layer)], 0.0f) << t.gameObject().name();
    }
    for (int i = 0; i < t.childCount(); ++i) check(t.child(i));
  };
  check(at("Effects").transform());
  // Without this the test would pass with no scenery on a layer at all, as the check inside the
  // walk would never run.
  EXPECT_GT(layered, 0);
}

}  // namespace
