/*
 * Exercises the cut-in trigger, the ramp camera, the smoothed look-at and the field-of-view zoom
 * in small worlds built for each test. A scene struct wires up the objects, then the test moves
 * bodies or targets by hand and steps the world, since nothing happens between steps. Vehicles
 * start parked far from the trigger volumes, and moving one in followed by a step produces the
 * entry. Expected times come from the frame length and the time scale, so changing the frame
 * length means checking the tolerances too.
 */
#include <gtest/gtest.h>

#include "camera/CameraTriger.h"
#include "camera/FieldOfViewWithTime.h"
#include "camera/RampController.h"
#include "camera/SmoothLookAt.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"
#include "world/RampTrigger.h"

using engine::Time;
using engine::testkit::World;
using engine::vehicle::CameraMode;

namespace {

constexpr double kFrame = 0.02;  // one physics step a frame at full speed

// A cut-in trigger on the route, the player's vehicle camera with its change-camera button,
// and a body tagged for the trigger to see, parked away from it.
struct CutInScene {
  // The tag decides whether the trigger reacts to the body, and leaving out the light leaves the
  // light pointer null.
  explicit CutInScene(World& w, bool withLight = true, const char* bodyTag = "Player") {
    engine::Engine::BuildScope scope(w.engine());
    engine::Scene& s = w.scene();
    camera = &s.createObject("VehicleCamera").addComponent<engine::vehicle::VehicleCamera>();
    auto& buttons = s.createObject("Buttons").addComponent<engine::vehicle::DrivingButtons>();
    button = &s.createObject("ChangeCamera");
    buttons.changeCamera = &button->addComponent<engine::vehicle::DrivingButton>();

    engine::GameObject& zone = s.createObject("CutIn");
    zone.addComponent<engine::BoxCollider>(glm::vec3(6, 4, 2)).setTrigger(true);
    trigger = &zone.addComponent<game::CameraTriger>();
    cutCamera = &s.createObject("CutInCamera");
    cutCamera->addComponent<engine::Camera>();
    sound = &cutCamera->addComponent<engine::AudioSource>(engine::AudioClip{"flash", 0.5f});
    // Starts disabled, so finding it enabled later shows that the cut-in turned it on.
    sound->setEnabled(false);
    cutCamera->setActive(false);
    trigger->Camera = cutCamera;
    image = &s.createObject("Flash");
    image->setActive(false);
    trigger->image = image;
    if (withLight) {
      light = &s.createObject("FlashLight");
      light->addComponent<engine::Light>(0.0f);
      light->setActive(false);
      trigger->PointLight = light;
    }
    body = &s.createObject("Body");
    body->setTag(bodyTag);
    body->transform().setPosition({0, 0, -50});
    // Kinematic, so gravity does not move the body and it stays exactly where the test puts it.
    body->addComponent<engine::Rigidbody>().setKinematic(true);
    body->addComponent<engine::BoxCollider>(glm::vec3(2, 1, 4));
    camera->setPlayerVehicle(&body->transform());
  }
  // The zone reaches 1 unit either side of the origin along z and the body 2, so they overlap at 0
  // but are far apart at -50. The step is needed for the physics to notice the move.
  void driveIn(World& w) const {
    body->transform().setPosition({0, 0, 0});
    w.step(kFrame);
  }
  // Usable only in a scene built with the light, as the pointer is followed unchecked.
  float lightLevel() const { return light->getComponent<engine::Light>()->intensity(); }

  engine::vehicle::VehicleCamera* camera = nullptr;
  engine::GameObject* button = nullptr;
  game::CameraTriger* trigger = nullptr;
  engine::GameObject* cutCamera = nullptr;
  engine::AudioSource* sound = nullptr;
  engine::GameObject* image = nullptr;
  engine::GameObject* light = nullptr;
  engine::GameObject* body = nullptr;
};

TEST(CameraTriger, SlowsTimeFlashesOnceAndHandsTheVehicleCameraBackInItsMode) {
  World world;
  CutInScene s(world);
  world.step(kFrame);
  // Mode and switch count are set to values that the cut-in must put back, and the mode differs
  // from the TPS view it imposes meanwhile.
  s.camera->setCameraMode(CameraMode::FPS);  // the interior view
  s.camera->cameraSwitchCount = 1;
  s.driveIn(world);
  ASSERT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_TRUE(s.cutCamera->activeSelf());
  EXPECT_TRUE(s.light->activeSelf());
  EXPECT_FALSE(s.button->activeSelf());
  EXPECT_EQ(s.camera->cameraMode, CameraMode::TPS);
  EXPECT_EQ(s.trigger->value, 1);

  double start = Time::time(), realStart = Time::realtimeSinceStartup();
  int flashesSeen = 0;
  bool wasLit = false;
  double litAt = 0, darkAt = 0;
  // The trigger switching its own object off marks the end of the cut-in; the limit of 5 real
  // seconds keeps a failure from looping forever.
  while (s.trigger->gameObject().activeSelf() && Time::realtimeSinceStartup() - realStart < 5) {
    world.step(kFrame);
    // Both conditions count: the light's object must be active and its intensity full, so an
    // active but dark light is not a flash.
    bool lit = s.light->activeSelf() && s.lightLevel() == 1.0f;
    // Counts only the change from dark to lit, so a flash lasting several frames is counted once.
    if (lit && !wasLit) {
      ++flashesSeen;
      litAt = Time::time() - start;
      EXPECT_TRUE(s.image->activeSelf());
      EXPECT_TRUE(s.sound->enabled());
    }
    if (!lit && wasLit) darkAt = Time::time() - start;
    wasLit = lit;
  }
  double ended = Time::time() - start, realEnded = Time::realtimeSinceStartup() - realStart;
  EXPECT_EQ(flashesSeen, 1);
  // These times are in game time, which runs at half speed: a 0.02 s frame adds 0.01 s, and the
  // tolerance is one and a half such frames. The 0.9 s of game time therefore takes 1.8 s of real
  // time.
  EXPECT_NEAR(litAt, 0.4, 0.015);
  EXPECT_NEAR(darkAt, 0.5, 0.015);
  EXPECT_NEAR(ended, 0.9, 0.015);
  EXPECT_NEAR(realEnded, 1.8, 0.03);
  EXPECT_EQ(s.sound->startCount(), 1u);
  EXPECT_FALSE(s.sound->enabled());
  EXPECT_FALSE(s.image->activeSelf());
  EXPECT_FALSE(s.light->activeSelf());
  // The intensity must be back at zero as well, not merely hidden by the inactive object.
  EXPECT_EQ(s.lightLevel(), 0.0f);

  EXPECT_EQ(s.camera->cameraMode, CameraMode::FPS);
  EXPECT_EQ(s.camera->cameraSwitchCount, 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(s.cutCamera->activeSelf());
  EXPECT_TRUE(s.button->activeSelf());

  // Its own object is off: driving through again does nothing.
  s.body->transform().setPosition({0, 0, -50});
  // Five frames away from the zone let the exit register, so the next drive is a genuine new
  // entry.
  world.runFor(0.1, kFrame);
  s.driveIn(world);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST(CameraTriger, WithoutALightItStillSlowsAndSwitchesButShowsNoFlash) {
  World world;
  CutInScene s(world, false);
  world.step(kFrame);
  s.camera->setCameraMode(CameraMode::TOP);
  s.camera->cameraSwitchCount = 5;
  s.driveIn(world);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_TRUE(s.cutCamera->activeSelf());
  bool imageSeen = false;
  // 150 frames of 0.02 s make 3 real seconds, well beyond the 1.8 s the cut-in lasts, so the
  // checks below see its final state.
  for (int i = 0; i < 150; ++i) {
    world.step(kFrame);
    imageSeen = imageSeen || s.image->activeSelf();
  }
  EXPECT_FALSE(imageSeen);
  EXPECT_EQ(s.sound->startCount(), 1u);
  EXPECT_EQ(s.camera->cameraMode, CameraMode::TOP);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(s.trigger->gameObject().activeSelf());
}

// Uses a tag the trigger does not accept; after a full second, time, camera, button and trigger
// must all be as they were.
TEST(CameraTriger, OtherCollidersChangeNothing) {
  World world;
  CutInScene s(world, true, "AICarCollider");
  world.step(kFrame);
  s.driveIn(world);
  world.runFor(1.0, kFrame);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(s.cutCamera->activeSelf());
  EXPECT_TRUE(s.trigger->gameObject().activeSelf());
  EXPECT_TRUE(s.button->activeSelf());
}

// A vehicle with two colliders tagged "Player" must not save the cut-in's own chase mode.
TEST(CameraTriger, ASecondColliderOfTheVehicleDuringTheCutInIsIgnored) {
  World world;
  CutInScene s(world);
  engine::GameObject& roof = world.scene().createObject("Roof", &s.body->transform());
  roof.setTag("Player");
  // With the body at 0 this collider sits at z = -10, outside the zone; moving the body to 10
  // brings it to 0, inside, while the body itself has left.
  roof.transform().setLocalPosition({0, 0, -10});
  roof.addComponent<engine::BoxCollider>(glm::vec3(1));
  world.step(kFrame);
  s.camera->setCameraMode(CameraMode::WHEEL);
  s.camera->cameraSwitchCount = 2;
  s.driveIn(world);
  s.body->transform().setPosition({0, 0, 10});  // the roof's collider comes in next
  world.runFor(3.0, kFrame);
  // Had the second collider saved the mode again, TPS would come back here instead of WHEEL.
  EXPECT_EQ(s.camera->cameraMode, CameraMode::WHEEL);
  EXPECT_EQ(s.sound->startCount(), 1u);
}

struct RampScene {
  explicit RampScene(World& w) {
    engine::Engine::BuildScope scope(w.engine());
    engine::Scene& s = w.scene();
    camera = &s.createObject("RampCamera");
    camera->transform().setPosition({20, 5, 0});
    look = &camera->addComponent<game::SmoothLookAt>();
    engine::GameObject& controllerObject = s.createObject("Ramp");
    ramp = &controllerObject.addComponent<game::RampController>();
    ramp->camera = camera;
    ramp->smooth = look;
    engine::GameObject& foot = s.createObject("RampFoot");
    foot.addComponent<engine::BoxCollider>(glm::vec3(6, 4, 2)).setTrigger(true);
    foot.addComponent<game::RampTrigger>().ramp = ramp;
    vehicle = &s.createObject("Vehicle");
    // The ramp trigger looks for this tag, not for the "Player" tag that the cut-in scene uses by
    // default.
    vehicle->setTag("PlayerCollider");
    vehicle->transform().setPosition({0, 0, -50});
    vehicle->addComponent<engine::Rigidbody>().setKinematic(true);
    vehicle->addComponent<engine::BoxCollider>(glm::vec3(2, 1, 4));
  }
  // Leaves the vehicle inside the volume, so calling it twice in a row would not make a second
  // entry.
  void reachRampFoot(World& w) const {
    vehicle->transform().setPosition({0, 0, 0});
    w.step(kFrame);
  }
  // Drives on beyond the volume and steps again, so the exit registers and the next pass counts as
  // a new entry.
  void passRampFoot(World& w) const {
    reachRampFoot(w);
    vehicle->transform().setPosition({0, 0, 30});
    w.step(kFrame);
  }
  // Also checks that the camera object and its look-at agree with the controller's flag, so each
  // use tests all three together.
  bool on() const {
    EXPECT_EQ(camera->activeSelf(), ramp->isCameraSwitched);
    EXPECT_EQ(look->enabled(), ramp->isCameraSwitched);
    return ramp->isCameraSwitched;
  }
  engine::GameObject* camera = nullptr;
  game::SmoothLookAt* look = nullptr;
  game::RampController* ramp = nullptr;
  engine::GameObject* vehicle = nullptr;
};

TEST(RampController, TheRampCameraFollowsTheVehicleForFourSeconds) {
  World world;
  RampScene s(world);
  world.step(kFrame);
  EXPECT_FALSE(s.camera->activeSelf());
  s.reachRampFoot(world);
  EXPECT_TRUE(s.on());
  EXPECT_EQ(s.look->target.get(), &s.vehicle->transform());
  // Its first target it faces at once.
  glm::vec3 towards = glm::normalize(s.vehicle->transform().position() - glm::vec3(20, 5, 0));
  // A dot product above 0.9999 means the camera points within about 0.8 degrees of the vehicle,
  // which a gradual turn would not reach in one step.
  EXPECT_GT(glm::dot(s.camera->transform().forward(), towards), 0.9999f);
  s.vehicle->transform().setPosition({0, 0, 30});
  // 3.9 s stays just short of the four-second reset, and the further 0.15 s goes just past it.
  world.runFor(3.9, kFrame);
  EXPECT_TRUE(s.on());
  world.runFor(0.15, kFrame);
  EXPECT_FALSE(s.on());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(world.logLines().empty());
}

// A second entry switches it off at once; the reset still pending from the first entry
// then ends the third one early.
TEST(RampController, ASecondEntrySwitchesItOffAndTheFirstResetStillFalls) {
  World world;
  RampScene s(world);
  world.step(kFrame);
  s.passRampFoot(world);  // t = 0: on, reset due at 4
  world.runFor(1.0, kFrame);
  s.passRampFoot(world);  // t = 1: off
  EXPECT_FALSE(s.on());
  world.runFor(1.0, kFrame);
  s.passRampFoot(world);  // t = 2: on, reset due at 6
  EXPECT_TRUE(s.on());
  world.runFor(1.9, kFrame);
  EXPECT_TRUE(s.on());
  world.runFor(0.2, kFrame);
  EXPECT_FALSE(s.on()) << "the first entry's reset";
  // Called directly, without the trigger, at about 4.2 s. Its own reset is due after 8 s, so the
  // switch-off seen by about 6.2 s must come from the entry made at 2 s.
  s.ramp->SwitchCamera(*s.vehicle);
  EXPECT_TRUE(s.on());
  world.runFor(2.0, kFrame);
  EXPECT_FALSE(s.on()) << "the third entry's reset";
}

struct LookScene {
  explicit LookScene(World& w, bool smooth, bool withTarget) {
    engine::Engine::BuildScope scope(w.engine());
    targetObject = &w.scene().createObject("Target");
    targetObject->transform().setPosition({10, 0, 0});
    look = &w.scene().createObject("Camera").addComponent<game::SmoothLookAt>();
    look->smooth = smooth;
    if (withTarget) look->target = &targetObject->transform();
  }
  // The angle in degrees between the camera's forward direction and the line to the target; zero
  // means facing it exactly.
  float angleOff() const {
    glm::vec3 to = targetObject->transform().position() - look->transform().position();
    return engine::angle(look->transform().forward(), to);
  }
  engine::GameObject* targetObject = nullptr;
  game::SmoothLookAt* look = nullptr;
};

TEST(SmoothLookAt, FacesItsTargetAtStartThenTurnsGraduallyAfterIt) {
  World world;
  LookScene s(world, true, true);
  world.step(kFrame);
  EXPECT_LT(s.angleOff(), 1e-2f);
  s.targetObject->transform().setPosition({0, 0, 10});  // 90 degrees off
  world.step(kFrame);
  // Each frame closes 0.02 * 6 = 0.12 of the remaining angle, so the first leaves 90 * 0.88 = 79.2
  // degrees. After 100 more frames almost nothing is left.
  float factor = static_cast<float>(kFrame) * 6.0f;
  EXPECT_NEAR(s.angleOff(), 90.0f * (1.0f - factor), 0.1f);
  world.runFor(2.0, kFrame);
  EXPECT_LT(s.angleOff(), 1.0f);
}

// Without smoothing it faces the target at once, never with its back to it.
TEST(SmoothLookAt, WithoutSmoothingItFacesTheTargetAtOnce) {
  World world;
  LookScene s(world, false, true);
  world.step(kFrame);
  // The targets lie ahead, behind to one side and above, and straight behind; a reversed facing
  // would be 180 degrees off in each case.
  for (glm::vec3 at : {glm::vec3(0, 0, 10), glm::vec3(-5, 3, -5), glm::vec3(0, 0, -10)}) {
    s.targetObject->transform().setPosition(at);
    world.step(kFrame);
    EXPECT_LT(s.angleOff(), 1e-2f) << at.x << " " << at.y << " " << at.z;
  }
}

TEST(SmoothLookAt, WithoutATargetItWaitsWithoutAnErrorUntilItGetsOne) {
  World world;
  LookScene s(world, true, false);
  glm::quat before = s.look->transform().rotation();
  world.runFor(0.2, kFrame);
  EXPECT_TRUE(world.logLines().empty());
  // Compared exactly, because without a target the rotation must not be touched at all.
  EXPECT_EQ(s.look->transform().rotation(), before);
  s.look->target = &s.targetObject->transform();
  world.step(kFrame);
  EXPECT_LT(s.angleOff(), 1e-2f) << "its first target it faces at once";
}

TEST(FieldOfViewWithTime, NarrowsToTwentyDegreesAtTwentyASecondOfPhysicsTime) {
  World world;
  engine::Camera* camera = nullptr;
  game::FieldOfViewWithTime* zoom = nullptr;
  {
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& go = world.scene().createObject("Camera");
    camera = &go.addComponent<engine::Camera>();
    // Different from the expected 60, so the first check proves that the zoom component sets its
    // own starting angle.
    camera->setFieldOfView(75.0f);
    zoom = &go.addComponent<game::FieldOfViewWithTime>();
    // Assigned after the component is added, yet the angle is 60 before any step, so the component
    // starts up when the scope closes, with its fields already set.
    zoom->camera = camera;
  }
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
  // One second is 50 steps of 0.4 degrees, taking 60 down to 40; the next second reaches 20 and
  // the third must not go below it.
  world.runFor(1.0, kFrame);
  EXPECT_NEAR(camera->fieldOfView(), 40.0f, 1e-3f);
  world.runFor(1.0, kFrame);
  EXPECT_NEAR(camera->fieldOfView(), 20.0f, 1e-3f);
  world.runFor(1.0, kFrame);
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 20.0f);
  zoom->setEnabled(false);
  zoom->StartFielOfView = 50.0f;
  // Enabling again applies the new starting angle at once, with no step in between.
  zoom->setEnabled(true);
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 50.0f);
}

}  // namespace
