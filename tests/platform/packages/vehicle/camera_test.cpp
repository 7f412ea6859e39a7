/*
 * Checks how the vehicle camera picks its mode and where it then sits relative to a car, and how a
 * route component gathers waypoints. Modes are chosen through a running counter, through a setter
 * or by writing the field, and the camera's placement is read after a world step. The orbit mode
 * also takes yaw and pitch from the orbit component on the same object. The waypoint case stands
 * apart and needs neither car nor camera.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/packages/vehicle/camera_orbit.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/packages/vehicle/waypoints_container.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::testkit::World;
using namespace engine::vehicle;

namespace {

struct Rig {
  explicit Rig(World& w)
      : car(w.scene().createObject("car")), camera(w.scene().createObject("camera")) {
    car.transform().setPosition({10, 0, 5});
    orbit = &camera.addComponent<CameraOrbit>();
    rig = &camera.addComponent<VehicleCamera>();
    rig->setPlayerVehicle(&car.transform());
    // The hook captures this Rig by address, so a Rig must stay where it was built. A copy or a
    // move would leave the hook counting into the old object.
    rig->onOrbitModeEnabled = [this] { ++orbitEnabled; };
  }
  GameObject& car;
  GameObject& camera;
  CameraOrbit* orbit = nullptr;
  VehicleCamera* rig = nullptr;
  int orbitEnabled = 0;
};

TEST(VehicleCamera, ChangeCameraCyclesThroughTheModesAndWraps) {
  World world;
  Rig r(world);
  std::vector<int> modes;
  for (int i = 0; i < 8; ++i) {
    r.rig->changeCamera();
    modes.push_back(static_cast<int>(r.rig->cameraMode));
  }
  // The camera starts in mode 0 and each call moves one on. The seventh call wraps from 6 to 0 and
  // the eighth gives 1 again. The orbit mode is passed once on the way, hence one hook call.
  EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
  EXPECT_EQ(r.orbitEnabled, 1);

  // What a finish point does: counter to -1, third person, applied.
  r.rig->cameraSwitchCount = -1;
  // Setting a mode leaves the counter at -1. If it moved the counter to 0 as well, the next
  // changeCamera would land on mode 1 instead of TPS.
  r.rig->setCameraMode(CameraMode::TPS);
  r.rig->changeCamera();
  EXPECT_EQ(r.rig->cameraMode, CameraMode::TPS);
  // What a cut-in does to return to a saved mode 5: counter to 4, change camera.
  r.rig->cameraSwitchCount = 4;
  r.rig->changeCamera();
  EXPECT_EQ(r.rig->cameraMode, CameraMode::TOP);
}

TEST(VehicleCamera, OrbitHookRunsEachTimeTheOrbitModeIsSwitchedOn) {
  World world;
  Rig r(world);
  r.rig->cameraMode = CameraMode::ORBIT;  // written directly, applied after the updates
  world.step();
  EXPECT_EQ(r.orbitEnabled, 1);
  // The mode is still ORBIT but has not changed since the last step, so the hook stays quiet. It
  // follows the switch into the mode, not the mode itself.
  world.step();
  EXPECT_EQ(r.orbitEnabled, 1);
  r.rig->setCameraMode(CameraMode::TPS);
  r.rig->setCameraMode(CameraMode::ORBIT);
  EXPECT_EQ(r.orbitEnabled, 2);
}

TEST(VehicleCamera, ModesPlaceTheCameraAroundTheCar) {
  World world;
  Rig r(world);
  world.step();
  // The car is unrotated and faces +Z, so behind it means a smaller z. It stands at y = 0, which
  // lets the heights below be compared with the camera's world y directly.
  glm::vec3 behind = r.car.transform().position() - glm::vec3(0, 0, r.rig->tpsDistance);
  EXPECT_NEAR(r.camera.transform().position().z, behind.z, 1e-3f);
  EXPECT_NEAR(r.camera.transform().position().y, r.rig->tpsHeight, 1e-3f);
  EXPECT_GT(r.camera.transform().forward().z, 0.9f);  // looking at the car

  r.rig->setCameraMode(CameraMode::FPS);
  world.step();
  glm::vec3 seat = r.car.transform().transformPoint(r.rig->firstPersonOffset);
  EXPECT_NEAR(glm::length(r.camera.transform().position() - seat), 0.0f, 1e-4f);

  r.rig->setCameraMode(CameraMode::TOP);
  world.step();
  EXPECT_NEAR(r.camera.transform().position().y, r.rig->topHeight, 1e-3f);
  EXPECT_LT(r.camera.transform().forward().y, -0.99f);
}

TEST(VehicleCamera, OrbitTurnsWithTheLookAxesAtTheOrbitSpeeds) {
  World world;
  Rig r(world);
  r.orbit->orbitSpeed = 3.0f;
  r.orbit->verticalOrbitSpeed = 2.0f;
  r.rig->setCameraMode(CameraMode::ORBIT);
  engine::Input::setAxis("Mouse X", 2.0f);
  engine::Input::setAxis("Mouse Y", -1.0f);
  world.step();
  // The axis value times the speed is applied per update without a time factor: yaw 2 x 3 = 6.
  // Mouse Y of -1 at speed 2 raises the pitch by 2, from 15 to 17.
  EXPECT_FLOAT_EQ(r.orbit->yaw, 6.0f);
  EXPECT_FLOAT_EQ(r.orbit->pitch, 17.0f);
  EXPECT_NEAR(glm::length(r.camera.transform().position() - r.car.transform().position()),
              r.rig->orbitDistance, 1e-3f);
  // This would raise the pitch by another 200, so the upper limit has to cut it off.
  engine::Input::setAxis("Mouse Y", -100.0f);
  world.step();
  EXPECT_FLOAT_EQ(r.orbit->pitch, r.orbit->maxPitch);
}

TEST(WaypointsContainer, CollectsItsChildrenInOrder) {
  World world;
  GameObject& route = world.scene().createObject("route");
  for (const char* name : {"a", "b", "c"}) world.scene().createObject(name, &route.transform());
  GameObject& other = world.scene().createObject("other");
  auto& container = other.addComponent<WaypointsContainer>();  // no children: empty
  EXPECT_EQ(container.count(), 0);
  auto& waypoints = route.addComponent<WaypointsContainer>();
  ASSERT_EQ(waypoints.count(), 3);
  EXPECT_EQ(waypoints.waypoint(1)->gameObject().name(), "b");
  EXPECT_EQ(waypoints.waypoint(3), nullptr);
  engine::destroy(*world.find("route/a"));
  // A step of zero length lets the destruction take effect without advancing time. Slot 0 then
  // reads as null, and the remaining waypoints do not move down to fill it.
  world.step(0);
  EXPECT_EQ(waypoints.waypoint(0), nullptr);
}

}  // namespace
