/*
 * Checks the small scripts that dress up a scene: brake lights, the snow curtain, the choice of
 * weather, a scrolling texture, a swinging sign, per-layer draw distances and picture taking.
 * Every test builds its objects in a World of its own, and the scripts do their work when that
 * world is stepped, so settings are made before a step and results are read after it. Keys, time
 * scale, render settings and screenshot requests go through static engine calls rather than
 * through the World object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "camera/LayerCullingScript.h"
#include "camera/LightsController.h"
#include "camera/Rotator.h"
#include "camera/ScreenShotTaker.h"
#include "camera/SnowController.h"
#include "camera/UVScroll.h"
#include "camera/WeatherEffcetManager.h"
#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/device/screenshots.h"
#include "platform/media/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/render_settings.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using engine::Input;
using engine::Key;
using engine::Time;
using engine::testkit::World;

namespace {

// A power of two, so frame times add up without rounding: 64 steps make exactly 1 s.
constexpr double kFrame = 1.0 / 64.0;

// Counts how often its object was switched on and off.
struct SwitchProbe : engine::Component {
  int ons = 0, offs = 0;
  void onEnable() override { ++ons; }
  void onDisable() override { ++offs; }
};

TEST(LightsController, BrakeLightsSwitchOncePerPressAndRelease) {
  World world;
  engine::vehicle::CarController* car = nullptr;
  std::vector<SwitchProbe*> lights;
  {
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& root = world.scene().createObject("Car");
    car = &engine::vehicle::buildCar(root);
    root.getComponent<engine::Rigidbody>()->setKinematic(true);
    // The controller sits on a child of the car, so it has to look up through its parents to find
    // the CarController.
    engine::GameObject& rear = world.scene().createObject("Rear", &root.transform());
    auto& controller = rear.addComponent<game::LightsController>();
    for (const char* name : {"BrakeLeft", "BrakeRight"}) {
      engine::GameObject& light = world.scene().createObject(name, &rear.transform());
      lights.push_back(&light.addComponent<SwitchProbe>());
      controller.Lights.emplace_back(&light);
    }
  }
  world.step(0.02);
  for (SwitchProbe* light : lights) {
    EXPECT_FALSE(light->gameObject().activeSelf()) << "off at start";
    // Start-up may already have switched the lights, so the counts begin again here; the exact
    // numbers below then cover the pedal alone.
    light->ons = light->offs = 0;
  }
  // A little throttle keeps the brake a brake rather than the reverse pedal.
  auto pedal = [&](float brake) {
    car->setPlayerInput({.throttle = 0.2f, .brake = brake});
    world.step(0.02);
    // The second step gives the controller a whole frame after the input was set, so the checks do
    // not hinge on whether the car or the controller updates first.
    world.step(0.02);
  };
  // The brake rises and falls over ten frames without reaching zero. A count of 1 afterwards means
  // that a change of pressure does not make the lights flicker.
  for (float brake : {0.2f, 0.4f, 0.2f, 0.4f, 0.3f}) pedal(brake);
  for (SwitchProbe* light : lights) {
    EXPECT_TRUE(light->gameObject().activeSelf());
    EXPECT_EQ(light->ons, 1);
  }
  // Released twice over: the second release finds the lights off and must not count again.
  pedal(0.0f);
  pedal(0.0f);
  for (SwitchProbe* light : lights) {
    EXPECT_FALSE(light->gameObject().activeSelf());
    EXPECT_EQ(light->offs, 1);
  }
  // A new press after a release has to work as the first did, which brings the count from 1 to 2.
  pedal(0.5f);
  EXPECT_EQ(lights[0]->ons, 2);
}

TEST(LightsController, WithoutACarControllerItSaysSoAtStart) {
  World world;
  world.scene().createObject("Lamp").addComponent<game::LightsController>();
  world.step(0.02);
  // A second frame, so that a controller without a car has to get through its update as well as
  // its start.
  world.step(0.02);
  EXPECT_TRUE(world.logContains("no CarController on this object or its parents"));
}

// The curtain hangs 25 above the camera and 7 behind it along the heading it had last
// frame, turned with the camera's heading only.
TEST(SnowController, TheCurtainFollowsTheCameraAndItsHeading) {
  World world;
  engine::Camera* camera = nullptr;
  engine::GameObject* curtain = nullptr;
  {
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& cam = world.scene().createObject("Camera");
    cam.transform().setPosition({10, 2, 5});
    // The pitch of 30 is there to be ignored: the curtain's turn is expected to be 0, 90, 0.
    cam.transform().setEulerAngles({30, 90, 0});
    camera = &cam.addComponent<engine::Camera>();
    curtain = &world.scene().createObject("Snow");
    auto& snow = world.scene().createObject("Weather").addComponent<game::SnowController>();
    snow.Camera = camera;
    snow.RainFallParticleSystem = curtain;
  }
  world.step(kFrame);
  // No heading is remembered yet, so "behind" means 7 back along z: (10, 2 + 25, 5 - 7) = (10, 27,
  // -2).
  EXPECT_LT(glm::distance(curtain->transform().position(), glm::vec3(10, 27, -2)), 1e-4f);
  world.step(kFrame);
  // Now the heading of 90 degrees from the frame before counts. It looks along +x, so the curtain
  // moves to x = 10 - 7 = 3 and z returns to 5.
  EXPECT_LT(glm::distance(curtain->transform().position(), glm::vec3(3, 27, 5)), 1e-4f);
  glm::vec3 turned = curtain->transform().eulerAngles();
  EXPECT_NEAR(turned.x, 0.0f, 1e-3f);
  EXPECT_NEAR(turned.y, 90.0f, 1e-3f);
  EXPECT_NEAR(turned.z, 0.0f, 1e-3f);
}

// One manager with its two effect objects. The scene owns all three, so a Weather is of use only
// while its World lives.
struct Weather {
  game::WeatherEffcetManager* manager;
  engine::GameObject* rain;
  engine::GameObject* clear;
  // Also checks that exactly one of the two effects is active; a day showing both or neither fails
  // here, whichever test asks.
  bool rainy() const {
    EXPECT_NE(rain->activeSelf(), clear->activeSelf());
    return rain->activeSelf();
  }
};

Weather addWeather(World& w, bool rainMode = false) {
  Weather weather{};
  weather.manager = &w.scene().createObject("Weather").addComponent<game::WeatherEffcetManager>();
  // The two skies differ by name alone, and that is how the tests tell which one was put up. All
  // of this must be set before the first step, in which the manager makes its choice.
  weather.manager->clearDaySkyBox.name = "ClearSky";
  weather.manager->rainyDaySkyBox.name = "RainSky";
  weather.manager->isRainMode = rainMode;
  weather.rain = &w.scene().createObject("Rain");
  weather.clear = &w.scene().createObject("Sun");
  weather.manager->rainEffect = weather.rain;
  weather.manager->clearDayEffect = weather.clear;
  return weather;
}

TEST(WeatherEffcetManager, AQuarterOfTheDaysAreRainy) {
  World world(7);
  std::vector<Weather> days;
  // Every manager makes a draw of its own, so 800 of them in one world give the whole sample in a
  // single step. The fixed seed 7 keeps the result the same from run to run.
  for (int i = 0; i < 800; ++i) days.push_back(addWeather(world));
  world.step(kFrame);
  int rainy = 0;
  for (const Weather& day : days) rainy += day.rainy();
  // The deviation is sqrt(800 x 0.25 x 0.75), about 12.2, so the bounds lie some four deviations
  // from 200. A chance of one half (400) or one eighth (100) would fall well outside.
  EXPECT_GT(rainy, 150);  // 200 expected; sd about 12
  EXPECT_LT(rainy, 250);
}

TEST(WeatherEffcetManager, ARainyDayHasItsSkyAndItsDarkerLightAndAClearOneKeepsTheLight) {
  int rainySeen = 0, clearSeen = 0;
  // Tries seeds until both kinds of day have turned up. At a chance of a quarter for rain, 24
  // seeds without a rainy day would happen about once in a thousand (0.75 to the power 24).
  for (std::uint64_t seed = 1; seed <= 24 && (rainySeen == 0 || clearSeen == 0); ++seed) {
    World world(seed);
    // Read before the step, because a rainy day overwrites this global value during it.
    glm::vec4 ambient = engine::RenderSettings::ambientLight();
    Weather day = addWeather(world);
    world.step(kFrame);
    if (day.rainy()) {
      ++rainySeen;
      EXPECT_EQ(engine::RenderSettings::skybox().name, "RainSky");
      EXPECT_EQ(engine::RenderSettings::ambientLight(),
                glm::vec4(0.3088235f, 0.2997405f, 0.2997405f, 1.0f));
    } else {
      ++clearSeen;
      EXPECT_EQ(engine::RenderSettings::skybox().name, "ClearSky");
      EXPECT_EQ(engine::RenderSettings::ambientLight(), ambient);
    }
  }
  // Without these two checks the test would pass even if one of the branches above had never run.
  EXPECT_GT(rainySeen, 0);
  EXPECT_GT(clearSeen, 0);
}

TEST(WeatherEffcetManager, RainModeAlwaysShowsTheClearDay) {
  World world(7);
  std::vector<Weather> days;
  for (int i = 0; i < 100; ++i) days.push_back(addWeather(world, true));
  world.step(kFrame);
  // If the draw still counted, about 25 of the 100 days would be rainy; none at all shows that the
  // flag overrules it.
  for (const Weather& day : days) EXPECT_FALSE(day.rainy());
  EXPECT_EQ(engine::RenderSettings::skybox().name, "ClearSky");
}

TEST(UVScroll, TheOffsetMovesWithGameTimeOnItsOwnMaterialOnly) {
  World world;
  // Both renderers start from this one material, so an offset written to a shared copy would show
  // on the pond too.
  engine::Material shared{.name = "Water", .mainTexture = "water"};
  auto& still =
      world.scene().createObject("Pond").addComponent<engine::MeshRenderer>("quad", shared);
  engine::GameObject& river = world.scene().createObject("River");
  auto& moving = river.addComponent<engine::MeshRenderer>("quad", shared);
  auto& scroll = river.addComponent<game::UVScroll>();
  // Only the y speed is set. The factor 0.5 expected for x below is the script's default.
  scroll.scrollSpeed_Y = -0.25f;
  world.runFor(1.0, kFrame);
  // The second run of 1 s counts half, so game time ends near 1 + 0.5 = 1.5 s.
  Time::setTimeScale(0.5f);
  world.runFor(1.0, kFrame);
  float time = Time::time();
  EXPECT_NEAR(time, 1.5f, 0.02f);
  // An exact comparison holds because the offset is the current game time multiplied by the speed,
  // about (0.75, -0.375), not a sum of rounded steps.
  EXPECT_EQ(moving.material().mainTextureOffset, glm::vec2(time * 0.5f, time * -0.25f));
  EXPECT_EQ(still.material().mainTextureOffset, glm::vec2(0.0f));
}

TEST(Rotator, SwingsAboutItsLocalZBySineOfTimeOverPeriod) {
  World world;
  engine::GameObject& sign = world.scene().createObject("Sign");
  sign.transform().setLocalEulerAngles({0, 40, 0});
  auto& swing = sign.addComponent<game::Rotator>();
  swing._Angle = 30.0f;
  swing._Period = 1.0f;
  // A frame of no length leaves the sine at 0. The y angle of 40 is gone as well, since the script
  // writes the whole local rotation and not just z.
  world.step(0.0);
  EXPECT_NEAR(sign.transform().localEulerAngles().z, 0.0f, 1e-4f);
  EXPECT_NEAR(sign.transform().localEulerAngles().y, 0.0f, 1e-4f);
  for (int i = 0; i < 64; ++i) world.step(kFrame);
  // 64 frames of 1/64 s. The time goes into the sine in radians, so with a period of 1 a full
  // swing takes 2 pi, about 6.28 s.
  EXPECT_FLOAT_EQ(swing._Time, 1.0f);
  EXPECT_NEAR(sign.transform().localEulerAngles().z, 30.0f * std::sin(1.0f), 1e-3f);  // 25.2
  // Set one frame short of three quarters of the cycle, so that the next step lands on a sine of
  // -1. The angle of -30 then reads back as 330.
  swing._Time = 3.0f * glm::pi<float>() / 2.0f - static_cast<float>(kFrame);
  world.step(kFrame);
  EXPECT_NEAR(sign.transform().localEulerAngles().z, 330.0f, 1e-2f);
}

TEST(Rotator, APeriodOfZeroIsAMistakeThatLeavesTheRotationAlone) {
  World world;
  engine::GameObject& sign = world.scene().createObject("Sign");
  sign.transform().setLocalEulerAngles({0, 0, 12});
  // _Period keeps its default of 0. A division by it would have no usable sine, so the script must
  // log and leave the 12 degrees as they are.
  sign.addComponent<game::Rotator>()._Angle = 30.0f;
  world.step(kFrame);
  EXPECT_NEAR(sign.transform().localEulerAngles().z, 12.0f, 1e-3f);
  EXPECT_TRUE(world.logContains("_Period is 0"));
}

TEST(LayerCullingScript, ShortensTheDrawDistanceOfItsThreeLayers) {
  World world;
  auto& camera = world.scene().createObject("Camera").addComponent<engine::Camera>();
  camera.gameObject().addComponent<game::LayerCullingScript>();
  world.step(kFrame);
  struct Case {
    int layer;
    float distance;
    bool drawn;
  };
  // The pairs sit just either side of a limit: 80 for layer 16, 120 for 14 and 60 for 21. Layer 15
  // reaches to 1000, and layers 0 and 31 are still drawn at 500.
  const Case cases[] = {
      {16, 79.0f, true},    {16, 81.0f, false}, {15, 81.0f, true},   {15, 999.0f, true},
      {15, 1001.0f, false}, {14, 119.0f, true}, {14, 121.0f, false}, {21, 59.0f, true},
      {21, 61.0f, false},   {0, 500.0f, true},  {31, 500.0f, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(camera.draws(c.layer, c.distance), c.drawn) << c.layer << " at " << c.distance;
  }
}

TEST(ScreenShotTaker, NamesAPictureByItsLocalSecond) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so month 3 must come out as 04. The single
  // digits also show the padding with zeros.
  t.tm_year = 2025 - 1900;
  t.tm_mon = 3;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  EXPECT_EQ(game::ScreenShotTaker::fileName(t), "2025-04-05_07-08-09.png");
}

TEST(ScreenShotTaker, PFreezesRRunsAndSSavesAPictureAtFourTimesTheResolution) {
  World world;
  world.scene().createObject("Shots").addComponent<game::ScreenShotTaker>();
  // Holds the keys down for one frame and up for the next, so a later press of the same key counts
  // as a new one.
  auto press = [&](std::initializer_list<Key> keys) {
    for (Key k : keys) Input::setKey(k, true);
    world.step(kFrame);
    for (Key k : keys) Input::setKey(k, false);
    world.step(kFrame);
  };
  press({Key::P});
  // Frozen is a tiny scale, not zero: a frame of 1/64 s still moves game time on by about 1.6
  // microseconds.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
  press({Key::R});
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  press({Key::S});
  // A reference to the live list, so the sizes checked further down include requests made later.
  const auto& shots = engine::Screenshots::requests();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].superSize, 4);
  EXPECT_EQ(shots[0].path.parent_path(), world.dataDir());
  EXPECT_TRUE(std::regex_match(shots[0].path.filename().string(),
                               std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")));
  // Only the first key of the list acts in a frame.
  press({Key::P, Key::S});
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
  EXPECT_EQ(shots.size(), 1u);
  // R goes before S just as P did, so the time scale returns to 1 and the picture is not taken.
  press({Key::R, Key::S});
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(shots.size(), 1u);
  // Another picture straight after, most likely in the same second: it keeps the first.
  press({Key::S});
  ASSERT_EQ(shots.size(), 2u);
  // The file name resolves no finer than a second, so the taker has to find a different path when
  // that name is already in use.
  EXPECT_NE(shots[1].path, shots[0].path);
}

}  // namespace
