/*
 * Presses on-screen driving controls and checks what reaches the car and the camera.
 * DrivingButtons turns its buttons, the steering wheel or the device tilt into one VehicleInput,
 * chosen by VehicleSettings, and hands it to the car as player input. The Cockpit wires up the
 * whole set and takes one step so that the controls can start. After that a test changes buttons
 * or settings, steps the world and compares the panel's input with the car's response.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/device/input.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/steering_wheel.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::testkit::World;
using namespace engine::vehicle;

namespace {

constexpr double kStep = 0.02;

// A car on flat ground, the on-screen controls with one object per control, and the rig.
struct Cockpit {
  explicit Cockpit(World& w) : world(w) {
    GameObject& ground = w.scene().createObject("ground");
    ground.addComponent<engine::BoxCollider>(glm::vec3(800, 1, 800), glm::vec3(0, -0.5f, 0));
    GameObject& root = w.scene().createObject("car");
    root.transform().setPosition({0, 0.3f, 0});
    car = &buildCar(root);
    rig = &w.scene().createObject("rig").addComponent<VehicleCamera>();
    GameObject& panel = w.scene().createObject("Controls");
    buttons = &panel.addComponent<DrivingButtons>();
    // Fills the panel's references through the pointers from controls(), which reads the buttons
    // member. That member must therefore be set before this loop.
    for (auto [name, field] : controls()) {
      *field = &w.scene().createObject(name, &panel.transform()).addComponent<DrivingButton>();
    }
    buttons->steeringWheel =
        &w.scene().createObject("wheel", &panel.transform()).addComponent<SteeringWheel>();
    // The first step starts the panel, which looks up the cars and the camera rig. Both were
    // created above, so it finds them.
    w.step(kStep);
  }
  // Pairs each child object's name with the address of its field, so the constructor can write the
  // reference. The names double as the paths that shown() looks up.
  std::vector<std::pair<const char*, engine::Ref<DrivingButton>*>> controls() {
    DrivingButtons& b = *buttons;
    return {{"gas", &b.gas},     {"brake", &b.brake},         {"left", &b.left},
            {"right", &b.right}, {"handbrake", &b.handbrake}, {"nitro", &b.nitro},
            {"gear", &b.gear},   {"camera", &b.changeCamera}};
  }
  // Reads the control's own active flag, not the effect of its parents. The name must be one that
  // the constructor created, because the lookup result is dereferenced unchecked.
  bool shown(const char* name) { return world.find(std::string("Controls/") + name)->activeSelf(); }
  // Press and release are each followed by a step, so the update sees both states and a later tap
  // counts as a new press.
  void tap(engine::Ref<DrivingButton>& button) {
    button->press();
    world.step(kStep);
    button->release();
    world.step(kStep);
  }
  World& world;
  CarController* car = nullptr;
  VehicleCamera* rig = nullptr;
  DrivingButtons* buttons = nullptr;
};

TEST(DrivingButtons, StartSetsTheMobileControllerAndFindsTheCars) {
  World world;
  EXPECT_EQ(VehicleSettings::current().controllerType, ControllerType::Keyboard);
  Cockpit c(world);
  EXPECT_EQ(VehicleSettings::current().controllerType, ControllerType::Mobile);
  ASSERT_EQ(c.buttons->vehicles.size(), 1u);
  EXPECT_EQ(c.buttons->vehicles[0].get(), c.car);
  EXPECT_EQ(c.buttons->vehicleCamera.get(), c.rig);

  GameObject& second = world.scene().createObject("second");
  buildCar(second);
  // The car list is a snapshot taken at start. A car built later appears after this call.
  c.buttons->GetVehicles();
  EXPECT_EQ(c.buttons->vehicles.size(), 2u);
}

TEST(DrivingButtons, GasDrivesTheCarAndBrakeLightsFollowTheBrakeButton) {
  World world;
  Cockpit c(world);
  c.buttons->gas->press();
  world.runFor(2.0, kStep);
  EXPECT_GT(c.car->speed(), 20.0f);
  c.buttons->gas->release();
  c.buttons->brake->press();
  // Kept to a tenth of a second so that the car is still rolling forward. Once stopped under a
  // held brake it would back up, and brakeInput would drop to 0.
  world.runFor(0.1, kStep);
  EXPECT_EQ(c.car->brakeInput(), 1.0f);
}

struct SteerModeCase {
  const char* name;
  // Applied after the Cockpit has started, so a case can press buttons as well as change settings.
  std::function<void(Cockpit&)> set;
  float steer;
};
void PrintTo(const SteerModeCase& c, std::ostream* os) { *os << c.name; }

class SteerModes : public ::testing::TestWithParam<SteerModeCase> {};

TEST_P(SteerModes, ChooseWhereTheSteeringComesFrom) {
  World world;
  Cockpit c(world);
  GetParam().set(c);
  // Button steering swings over gradually, and one second is enough for it to reach full lock.
  world.runFor(1.0, kStep);
  EXPECT_NEAR(c.buttons->currentInput().steer, GetParam().steer, 1e-4f);
  EXPECT_NEAR(c.car->playerInput().steer, GetParam().steer, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    DrivingButtons, SteerModes,
    ::testing::Values(SteerModeCase{"ButtonsSwingToFullLock",
                                    [](Cockpit& c) { c.buttons->right->press(); }, 1.0f},
                      SteerModeCase{"ButtonsIgnoredWhileTilting",
                                    [](Cockpit& c) {
                                      // With tilt on, the pressed left button would otherwise pull
                                      // towards -1. The expected -0.4 is the tilt of -0.2 doubled.
                                      VehicleSettings::current().steerByTilt = true;
                                      c.buttons->left->press();
                                      engine::Input::setAcceleration({-0.2f, 0, 0});
                                    },
                                    -0.4f},
                      SteerModeCase{"TiltSaturates",
                                    [](Cockpit& c) {
                                      VehicleSettings::current().steerByTilt = true;
                                      // Doubled, 0.9 would be 1.8, so the result is held at 1.
                                      engine::Input::setAcceleration({0.9f, 0, 0});
                                      (void)c;
                                    },
                                    1.0f},
                      SteerModeCase{"SteeringWheel",
                                    [](Cockpit& c) {
                                      // The right button is held as a decoy: it would steer to 1,
                                      // but the wheel's -0.5 must win.
                                      VehicleSettings::current().steerWithWheel = true;
                                      c.buttons->right->press();
                                      c.buttons->steeringWheel->turn(-0.5f);
                                    },
                                    -0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrivingButtons, DisableAndEnableShowTheirControls) {
  World world;
  Cockpit c(world);
  c.buttons->disableControlles();
  for (const char* name :
       {"gas", "brake", "left", "right", "handbrake", "nitro", "gear", "wheel"}) {
    EXPECT_FALSE(c.shown(name)) << name;
  }
  EXPECT_TRUE(c.shown("camera"));
  // Switched on by hand while the rest is hidden. Enabling the controls must not hide it again,
  // whereas nitro and gear stay hidden because enabling does not bring them back.
  world.find("Controls/handbrake")->setActive(true);
  c.buttons->enableControlles();
  for (const char* name : {"gas", "brake", "left", "right", "wheel", "handbrake"}) {
    EXPECT_TRUE(c.shown(name)) << name;
  }
  EXPECT_FALSE(c.shown("nitro"));
  EXPECT_FALSE(c.shown("gear"));
}

TEST(DrivingButtons, HiddenOrDisabledControlsDriveNothing) {
  World world;
  Cockpit c(world);
  c.buttons->gas->press();
  world.step(kStep);
  EXPECT_EQ(c.car->playerInput().throttle, 1.0f);
  // Hiding releases the button. Otherwise a finger that was down at that moment would leave the
  // throttle stuck open.
  c.buttons->disableControlles();  // a hidden button lets go
  world.step(kStep);
  EXPECT_FALSE(c.buttons->gas->pressed());
  EXPECT_EQ(c.car->playerInput().throttle, 0.0f);

  c.buttons->enableControlles();
  c.buttons->gas->press();
  world.step(kStep);
  c.buttons->setEnabled(false);  // as during the count-in
  // Checked without a step in between: disabling the panel clears the car's input at once instead
  // of leaving the last throttle in force.
  EXPECT_EQ(c.car->playerInput().throttle, 0.0f);
  world.runFor(2.0, kStep);
  EXPECT_LT(c.car->speed(), 2.0f);
}

TEST(DrivingButtons, GearTogglesReverseAndTheCameraButtonSwitchesTheRig) {
  World world;
  Cockpit c(world);
  // The gear button is a toggle. The first tap selects reverse, in which the gas button drives
  // backwards, and the second tap returns to forward.
  c.tap(c.buttons->gear);
  EXPECT_TRUE(c.buttons->currentInput().reverse);
  c.buttons->gas->press();
  world.runFor(2.0, kStep);
  EXPECT_LT(c.car->forwardSpeed(), -5.0f);
  c.buttons->gas->release();
  c.tap(c.buttons->gear);
  EXPECT_FALSE(c.buttons->currentInput().reverse);

  c.tap(c.buttons->changeCamera);
  EXPECT_EQ(c.rig->cameraMode, CameraMode::FPS);
  c.buttons->changeCamera->press();  // held down: one switch only
  // The button is down for 25 steps, yet the rig moves one mode on, from FPS to WHEEL, because the
  // switch follows the press and not the held state.
  world.runFor(0.5, kStep);
  EXPECT_EQ(c.rig->cameraMode, CameraMode::WHEEL);
}

}  // namespace
