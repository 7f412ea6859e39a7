/*
 * Checks two scripts seen while driving: one swaps the car's body for a hood view in first person,
 * the other is an arrow that turns towards the next checkpoint. HoodScene and ArrowScene build the
 * objects and keep plain pointers to them, which hold as long as the World does. A test changes
 * what the script looks at, such as the camera mode, the target or the game state, steps a frame
 * and reads what is shown and where it points. Game mode and the game-over flag are static in
 * MConstants and so do not belong to the scene.
 */
#include <gtest/gtest.h>

#include "camera/Helper.h"
#include "camera/HoodCameraManager.h"
#include "mission/CheckPointController.h"
#include "platform/core/engine.h"
#include "platform/media/mesh_renderer.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"

using engine::testkit::World;
using engine::vehicle::CameraMode;
using game::MConstants;

namespace {

// A vehicle camera with its change-camera button, and a body of two meshes with a hood
// view. The hood manager comes first, so a switch made by the buttons' update later in
// the frame must still show in that frame.
struct HoodScene {
  // All objects are made within one build scope, so they can be wired to one another before the
  // first step. The hood manager's mainCamera is left unset on purpose, as it has to find the
  // camera itself.
  explicit HoodScene(World& w) {
    engine::Engine::BuildScope scope(w.engine());
    engine::Scene& s = w.scene();
    engine::GameObject& car = s.createObject("Car");
    hood = &car.addComponent<game::HoodCameraManager>();
    for (const char* part : {"Body", "Doors"}) {
      body.push_back(&s.createObject(part, &car.transform()).addComponent<engine::MeshRenderer>());
      hood->VehicleMain.emplace_back(body.back());
    }
    hoodView = &s.createObject("HoodView", &car.transform());
    hood->hoodCameraEntities.emplace_back(hoodView);
    camera = &s.createObject("VehicleCamera").addComponent<engine::vehicle::VehicleCamera>();
    camera->setPlayerVehicle(&car.transform());
    auto& buttons = s.createObject("Buttons").addComponent<engine::vehicle::DrivingButtons>();
    button = &s.createObject("ChangeCamera").addComponent<engine::vehicle::DrivingButton>();
    buttons.changeCamera = button;
    buttons.vehicleCamera = camera;
  }
  // Reads the first mesh and checks the rule along with it: both meshes agree, and the hood view
  // is active exactly when they are hidden.
  bool bodyShown() const {
    bool shown = body[0]->enabled();
    EXPECT_EQ(body[1]->enabled(), shown);
    EXPECT_NE(hoodView->activeSelf(), shown);
    return shown;
  }
  game::HoodCameraManager* hood = nullptr;
  std::vector<engine::MeshRenderer*> body;
  engine::GameObject* hoodView = nullptr;
  engine::vehicle::VehicleCamera* camera = nullptr;
  engine::vehicle::DrivingButton* button = nullptr;
};

TEST(HoodCameraManager, FirstPersonHidesTheBodyAndShowsTheHoodInTheSameFrame) {
  World world;
  HoodScene s(world);
  // Starts from the wrong state, body and hood view both showing, so the first step has to put it
  // right.
  s.hoodView->setActive(true);
  world.step();
  EXPECT_TRUE(s.bodyShown());
  EXPECT_EQ(s.hood->mainCamera.get(), s.camera);

  s.button->press();  // the chase camera switches on to first person in this frame
  world.step();
  s.button->release();
  // Stops here if the camera did not change, since the check on the body would say nothing then.
  ASSERT_EQ(s.camera->cameraMode, CameraMode::FPS);
  EXPECT_FALSE(s.bodyShown());

  // The first round has to bring the body back from first person; the other two have to leave it
  // shown.
  for (CameraMode other : {CameraMode::WHEEL, CameraMode::ORBIT, CameraMode::TPS}) {
    s.camera->setCameraMode(other);
    world.step();
    EXPECT_TRUE(s.bodyShown()) << static_cast<int>(other);
  }
}

// The arrow on the vehicle, its mesh a child, and the route's checkpoint controller.
struct ArrowScene {
  // The arrow's Target is not set here, because the script is to take it from the controller.
  // Tests may still move things before the first step.
  explicit ArrowScene(World& w, float distanceToHide = 10.0f) {
    engine::Engine::BuildScope scope(w.engine());
    engine::Scene& s = w.scene();
    controller = &s.createObject("CheckPoints").addComponent<game::CheckPointController>();
    checkpoint = &s.createObject("Checkpoint");
    // Seen from the arrow at the origin this is a heading of 45 degrees and a distance of about
    // 42.4, well outside the hiding distance of 10.
    checkpoint->transform().setPosition({30, 0, 30});
    controller->targetCheckPoint = checkpoint;
    engine::GameObject& arrowObject = s.createObject("Arrow");
    arrow = &arrowObject.addComponent<game::Helper>();
    arrow->DistanceToHide = distanceToHide;
    // The renderer is on a child, so the arrow can hide its mesh while its own object stays active
    // and keeps turning.
    mesh = &s.createObject("Mesh", &arrowObject.transform()).addComponent<engine::MeshRenderer>();
  }
  engine::Transform& transform() const { return arrow->transform(); }
  game::CheckPointController* controller = nullptr;
  engine::GameObject* checkpoint = nullptr;
  game::Helper* arrow = nullptr;
  engine::MeshRenderer* mesh = nullptr;
};

TEST(Helper, PointsAtTheNextCheckpointAndHidesForGoodOnceClose) {
  World world;
  MConstants::CurrentGameMode = game::GAME_MODES::LEVEL;
  ArrowScene s(world);
  world.step();
  EXPECT_EQ(s.arrow->Target.get(), s.checkpoint);
  EXPECT_NEAR(s.transform().eulerAngles().y, 45.0f, 1e-3f);
  EXPECT_TRUE(s.mesh->enabled());

  // From (25, 25) to (30, 30) is about 7.07, under the limit of 10.
  s.transform().setPosition({25, 0, 25});  // within 10 of it
  world.step();
  EXPECT_FALSE(s.mesh->enabled());

  engine::GameObject& next = world.scene().createObject("Next");
  // 100 away and straight down -z, heading 180. A mesh switched by distance alone would come back
  // here.
  next.transform().setPosition({25, 0, -75});
  s.controller->targetCheckPoint = &next;
  world.step();
  EXPECT_FALSE(s.mesh->enabled()) << "hidden for good";
  EXPECT_NEAR(s.transform().eulerAngles().y, 180.0f, 1e-3f) << "still turning";
  // Hiding when close turns off the mesh only. That is unlike the end of a mission, which puts the
  // whole object away.
  EXPECT_TRUE(s.arrow->gameObject().activeSelf());
}

TEST(Helper, KeepsOnlyItsHeadingAndWaitsWithoutATarget) {
  World world;
  ArrowScene s(world);
  // Cleared before the first step, so the arrow never gets a target to turn to or to measure from.
  s.controller->targetCheckPoint = nullptr;
  s.transform().setEulerAngles({30, 70, 20});
  world.step();
  // Pitch 30 and roll 20 are levelled even without a target, while the heading of 70 stays.
  glm::vec3 e = s.transform().eulerAngles();
  EXPECT_NEAR(e.x, 0.0f, 1e-3f);
  EXPECT_NEAR(e.y, 70.0f, 1e-3f);
  EXPECT_NEAR(e.z, 0.0f, 1e-3f);
  EXPECT_TRUE(s.mesh->enabled());
}

TEST(Helper, IsPutAwayWhenTheMissionIsOverAndInFreeDriving) {
  struct Case {
    const char* name;
    bool gameOver;
    game::GAME_MODES mode;
    bool shown;
  };
  // Free driving is the one mode here that puts the arrow away by itself; the snow career keeps
  // it, as a level does.
  const Case cases[] = {
      {"mission running", false, game::GAME_MODES::LEVEL, true},
      {"mission over", true, game::GAME_MODES::LEVEL, false},
      {"free driving", false, game::GAME_MODES::FREE, false},
      {"snow career", false, game::GAME_MODES::SNOW, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    // Both values are static, so every case sets them anew before its scene takes a step.
    MConstants::isGameOver = c.gameOver;
    MConstants::CurrentGameMode = c.mode;
    ArrowScene s(world);
    world.step();
    EXPECT_EQ(s.arrow->gameObject().activeSelf(), c.shown);
    // It turned towards the checkpoint in its last frame all the same.
    EXPECT_NEAR(s.transform().eulerAngles().y, 45.0f, 1e-3f);
    // This changes something for "mission over" alone: lifting the flag must not bring the arrow
    // back. It also leaves the flag clear for the next case.
    MConstants::isGameOver = false;
    world.step();
    EXPECT_EQ(s.arrow->gameObject().activeSelf(), c.shown) << "it stays put away";
  }
}

TEST(Helper, DoesNothingWithoutACheckpointController) {
  World world;
  ArrowScene s(world);
  // Destroyed before the first step, so the arrow finds no controller when it starts.
  engine::destroy(s.controller->gameObject());
  world.step();
  // A working arrow would level this pitch, and the flag below would put it away. That neither
  // happens shows the update does nothing at all without a controller.
  s.transform().setEulerAngles({30, 70, 0});
  MConstants::isGameOver = true;
  world.step();
  EXPECT_TRUE(s.arrow->gameObject().activeSelf());
  EXPECT_NEAR(s.transform().eulerAngles().x, 30.0f, 1e-3f);
}

}  // namespace
