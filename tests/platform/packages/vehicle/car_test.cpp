/*
 * Drives a complete car through the physics and judges it by speed, position, gear, wheel angles
 * and sound. Each test builds a World and a Track, lets the car settle, feeds it a VehicleInput
 * and runs fixed steps before looking at the result. Input comes from the player's setter or from
 * a source component on the car, which takes precedence. The process-wide VehicleSettings supply
 * the handling preset and the mission-over hook, so a change there reaches cars that already
 * exist. Thresholds are mostly loose, since the motion comes out of a simulation.
 */
#include <gtest/gtest.h>

#include "platform/media/audio_source.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::testkit::World;
using engine::vehicle::CarController;
using engine::vehicle::VehicleInput;
using engine::vehicle::VehicleSettings;

namespace {

constexpr double kStep = 0.02;

// A car settled on wide flat ground, facing +Z.
struct Track {
  // The car is built in the initializer list, then one simulated second lets it drop onto its
  // suspension. Without that wait the first assertions would see a falling car.
  explicit Track(World& w) : car(build(w)) { w.runFor(1.0, kStep); }
  // Static because it runs while the Track's own members are still being initialized.
  static CarController& build(World& w) {
    GameObject& ground = w.scene().createObject("ground");
    // The box is 1 m thick and centred at -0.5, which puts its top face at y = 0.
    ground.addComponent<engine::BoxCollider>(glm::vec3(2000, 1, 2000), glm::vec3(0, -0.5f, 0));
    GameObject& root = w.scene().createObject("car");
    root.transform().setPosition({0, 0.3f, 0});
    return engine::vehicle::buildCar(root);
  }
  glm::vec3 position() const { return car.transform().position(); }
  // The scene owns the car, so a Track must not be used after its World is gone.
  CarController& car;
};

VehicleInput pedals(float throttle, float brake = 0, float steer = 0) {
  VehicleInput in;
  in.throttle = throttle;
  in.brake = brake;
  in.steer = steer;
  return in;
}

TEST(Car, AcceleratesUnderThrottleAndReportsItsSpeed) {
  World world;
  Track track(world);
  EXPECT_EQ(track.car.groundedWheels(), 4);
  EXPECT_LT(track.car.speed(), 0.5f);
  track.car.setPlayerInput(pedals(1));
  world.runFor(4.0, kStep);
  glm::vec3 p = track.position();
  EXPECT_GT(track.car.speed(), 60.0f);
  // Speed is in km/h while the body's velocity is in m/s, hence the factor 3.6.
  EXPECT_NEAR(track.car.speed(), glm::length(track.car.rigidbody()->velocity()) * 3.6f, 1e-3f);
  EXPECT_NEAR(track.car.forwardSpeed(), track.car.speed(), 1.0f);
  EXPECT_GT(p.z, 30.0f);
  EXPECT_LT(std::abs(p.x), 0.05f * p.z);  // more or less straight
  EXPECT_GT(track.car.gear(), 1);
  EXPECT_EQ(track.car.brakeInput(), 0.0f);
}

// One held brake pedal has two meanings. While the car rolls forward it brakes; once the car has
// stopped it drives backwards, and brakeInput falls to 0 so that the brake lights go out.
TEST(Car, StopsUnderBrakeThenBacksUpWhileTheBrakeIsHeld) {
  World world;
  Track track(world);
  track.car.setPlayerInput(pedals(1));
  world.runFor(3.0, kStep);
  ASSERT_GT(track.car.speed(), 50.0f);
  track.car.setPlayerInput(pedals(0, 1));
  world.step(kStep);
  EXPECT_EQ(track.car.brakeInput(), 1.0f);  // what the brake lights read
  // Gives up after 4 simulated seconds and returns false if the car has not slowed to below 1 km/h
  // by then.
  bool stopped = world.runUntil([&] { return track.car.speed() < 1.0f; }, 4.0, kStep);
  EXPECT_TRUE(stopped);
  float stoppedAt = track.position().z;
  world.runFor(2.0, kStep);
  EXPECT_TRUE(track.car.reversing());
  EXPECT_LT(track.car.forwardSpeed(), -5.0f);
  EXPECT_LT(track.position().z, stoppedAt - 1.0f);
  EXPECT_EQ(track.car.brakeInput(), 0.0f);  // backing up is not braking
}

struct SteerCase {
  const char* name;
  float steer;
  // Used as a sign of -1 or 1, so that one set of thresholds serves both directions.
  float side;  // where the car ends up along X
};
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class Steering : public ::testing::TestWithParam<SteerCase> {};

TEST_P(Steering, TurnsTowardsTheSteer) {
  World world;
  Track track(world);
  track.car.setPlayerInput(pedals(0.5f, 0, GetParam().steer));
  world.runFor(3.0, kStep);
  // Taking the signed difference from 0 makes a heading of 330 degrees count as -30. For the left
  // turn, -30 x -1 = 30 then passes the same check as a right turn of 30.
  float turned = engine::deltaAngle(0.0f, track.car.transform().eulerAngles().y);
  EXPECT_GT(turned * GetParam().side, 20.0f);  // positive angles about up turn right
  EXPECT_GT(track.position().x * GetParam().side, 2.0f);
  EXPECT_GT(track.car.speed(), 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Car, Steering,
                         ::testing::Values(SteerCase{"NegativeTurnsLeft", -1.0f, -1.0f},
                                           SteerCase{"PositiveTurnsRight", 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Car, HighSpeedLimitsTheSteering) {
  World world;
  Track track(world);
  track.car.setPlayerInput(pedals(0, 0, 1));
  world.step(kStep);
  // At a standstill a single step is enough to bring the front wheel to within half a degree of
  // full lock.
  EXPECT_NEAR(track.car.wheels[0].collider->steerAngle, track.car.maxSteerAngle, 0.5f);
  track.car.setPlayerInput(pedals(1));
  world.runUntil([&] { return track.car.speed() > 120.0f; }, 15.0, kStep);
  // The throttle stays down so that the car is still above the speed at which the smaller steering
  // angle applies when the step is taken.
  track.car.setPlayerInput(pedals(1, 0, 1));
  world.step(kStep);
  EXPECT_FLOAT_EQ(track.car.wheels[0].collider->steerAngle,
                  VehicleSettings::current().behavior().highSpeedSteerAngle);
  EXPECT_EQ(track.car.wheels[2].collider->steerAngle, 0.0f);  // rear wheels do not steer
}

TEST(Car, NitroPushesHarderAndEmptiesTheTank) {
  // Each run gets its own World, so the second car starts with a full tank and from rest. The tank
  // level goes out through the reference because the return value carries the speed, and both are
  // read before the World is destroyed.
  auto drive = [](bool nitro, float& tank) {
    World world;
    Track track(world);
    VehicleInput in = pedals(1);
    in.nitro = nitro;
    track.car.setPlayerInput(in);
    world.runFor(2.0, kStep);
    tank = track.car.nitroAmount();
    return track.car.speed();
  };
  float boostedTank = 0, plainTank = 0;
  float boosted = drive(true, boostedTank);
  float plain = drive(false, plainTank);
  EXPECT_GT(boosted, plain + 5.0f);
  // Two seconds of boost use up more than 40 percent of the tank; without nitro it stays at 1.
  EXPECT_LT(boostedTank, 0.6f);
  EXPECT_FLOAT_EQ(plainTank, 1.0f);
}

TEST(Car, RollsOverAndLiesOnItsRoof) {
  World world;
  Track track(world);
  auto* body = track.car.rigidbody();
  body->setVelocity({0, 6, 0});
  // Leaving the ground at 6 m/s gives about 2 x 6 / 9.81 = 1.2 s in the air. At 3 rad/s that is
  // some 3.7 rad before drag, a little over the half turn needed to land on the roof.
  body->setAngularVelocity(track.car.transform().forward() * 3.0f);
  world.runFor(5.0, kStep);
  EXPECT_LT(track.car.transform().up().y, -0.95f);
  EXPECT_EQ(track.car.groundedWheels(), 0);
  EXPECT_LT(track.car.speed(), 0.5f);
  // On its roof the wheels find no ground: the throttle goes nowhere.
  glm::vec3 before = track.position();
  track.car.setPlayerInput(pedals(1));
  world.runFor(2.0, kStep);
  EXPECT_LT(glm::length(track.position() - before), 0.2f);
}

// A driver on the car's own object, as a game's control hub is.
class TestHub : public engine::Component, public engine::vehicle::VehicleInputSource {
 public:
  VehicleInput demand;
  // Negative until the car first reports, which a real speed cannot be, since speed is a
  // magnitude.
  float speed = -1.0f;
  VehicleInput vehicleInput() override { return demand; }
  void reportSpeed(float kmh) override { speed = kmh; }
  // These two expose the component's enabled flag, which is how the test takes the driver away
  // without removing the component.
  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool on) { setEnabledFlag(on); }
};

TEST(Car, DrivenThroughAControlHubThatOutranksThePlayerInput) {
  World world;
  Track track(world);
  auto& hub = track.car.gameObject().addComponent<TestHub>();
  hub.demand = pedals(0.8f, 0, 0.3f);
  track.car.setPlayerInput(pedals(0, 1));  // ignored while the hub drives
  world.runFor(3.0, kStep);
  EXPECT_GT(track.car.forwardSpeed(), 30.0f);
  EXPECT_GT(track.position().x, 1.0f);  // steering 0.3 to the right
  EXPECT_NEAR(hub.speed, track.car.speed(), 2.0f);
  // The player's input asks for no throttle and full brake, so 0.8 can only have come from the
  // hub.
  EXPECT_FLOAT_EQ(track.car.throttleInput(), 0.8f);

  // A disabled driver leaves the car parked on its handbrake.
  hub.setEnabled(false);
  bool stopped = world.runUntil([&] { return track.car.speed() < 0.5f; }, 8.0, kStep);
  EXPECT_TRUE(stopped);
}

TEST(Car, EngineSoundFollowsTheRevsAndStopsWhileTheMissionIsOver) {
  World world;
  Track track(world);
  auto& sound =
      track.car.gameObject().addComponent<engine::AudioSource>(engine::AudioClip{"engine"}, false);
  track.car.engineSoundOn = &sound;
  bool over = false;
  // The hook is asked again on later sound updates, so flipping the local variable is enough to
  // end or resume the mission.
  VehicleSettings::current().missionOver = [&] { return over; };
  world.step(kStep);
  EXPECT_TRUE(sound.isPlaying());
  // Taken with no throttle, as the baseline that the revving engine has to exceed.
  float idlePitch = sound.pitch();
  track.car.setPlayerInput(pedals(1));
  world.runFor(2.0, kStep);
  EXPECT_GT(sound.pitch(), idlePitch);

  over = true;
  world.step(kStep);
  EXPECT_FALSE(sound.isPlaying());
  sound.play();  // anything that restarts it is undone by the next sound update
  world.step(kStep);
  EXPECT_FALSE(sound.isPlaying());

  over = false;
  world.step(kStep);
  EXPECT_TRUE(sound.isPlaying());
}

TEST(VehicleSettings, HandlingPresetsApplyToCarsAndBadIndicesAreRefused) {
  World world;
  Track track(world);
  VehicleSettings& settings = VehicleSettings::current();
  EXPECT_EQ(settings.behaviorIndex(), 0);
  EXPECT_STREQ(settings.behavior().name, "Simulator");
  settings.setBehaviorIndex(4);
  // Cars pick up the new preset during an update, not inside the setter, so a step is needed
  // before reading the drag.
  world.step(kStep);
  EXPECT_FLOAT_EQ(track.car.rigidbody()->angularDrag(),
                  engine::vehicle::handlingPreset(4).angularDrag);
  // An index outside the presets is a programmer's mistake: refused, the preset stays.
  EXPECT_THROW(settings.setBehaviorIndex(6), engine::UsageError);
  EXPECT_THROW(settings.setBehaviorIndex(-1), engine::UsageError);
  EXPECT_THROW(engine::vehicle::handlingPreset(6), engine::UsageError);
  // Still the 4 set above: a refused index throws without touching the stored one.
  EXPECT_EQ(settings.behaviorIndex(), 4);
}

}  // namespace
