/*
 * Feeds the world builders definitions or arguments they must refuse and checks the exact error
 * text. A table supplies the bad calls; one parameterised test runs each against a fresh level,
 * catches engine::UsageError and compares the scene's object count from before the call with the
 * count one step after it. A builder therefore has to check its input before it creates anything,
 * or clean up completely. Changing the wording of a message means changing its row here too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "content/builders/Markers.h"
#include "content/world/Animals.h"
#include "content/world/Cranes.h"
#include "content/world/CutIns.h"
#include "content/world/FinishGate.h"
#include "content/world/Hazards.h"
#include "content/world/Opponents.h"
#include "content/world/Pickups.h"
#include "content/world/Placement.h"
#include "content/world/Ramps.h"
#include "content/world/Scenery.h"
#include "content/world/Switches.h"
#include "content/world/WaypointRoutes.h"
#include "content/world/WheelEffects.h"
#include "platform/core/errors.h"
#include "platform/testkit/world.h"

using namespace game::content;
using engine::GameObject;
using engine::testkit::World;

namespace {

// NaN compares false with any bound, so a check written as "below the minimum or above the
// maximum" would let it pass. The rows using it expect the separate "must be finite" message.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One bad call and the full text it must raise. The build function gets an otherwise empty level,
// so a row that needs more, such as a route, adds it itself.
struct Refusal {
  const char* name;
  std::function<void(GameObject& level)> build;
  const char* message;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class WorldRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(WorldRefusals, NameTheDefinitionAndTheFieldAndLeaveNothing) {
  World world;
  GameObject& level = addRoot(world.scene(), "Level");
  // Counted after the level root is made, so an equal count later means that the refused call
  // added nothing that stayed.
  std::size_t objects = world.scene().objects().size();
  try {
    GetParam().build(level);
    // Reached when the builder did not throw. FAIL returns from the test, so the checks below are
    // not run on a level that was really built.
    FAIL() << "accepted";
  } catch (const engine::UsageError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
  // The count is taken after a step, so objects that come or go during that step are included.
  world.step();
  EXPECT_EQ(world.scene().objects().size(), objects);
}

// A prefab with a tag and no vehicle parts. It is neither empty nor drivable, so it gets past an
// emptiness check and is refused for the component it lacks.
engine::Prefab onFoot() {
  return engine::Prefab("Walker", [](GameObject& root) { root.setTag("Player"); });
}

// A row should break one rule at a time, since the whole message is compared. The health kit, for
// example, has radius 1 and height 1, and its two caps alone need a height of 2.
const Refusal kRefusals[] = {
    {"RouteWithoutPoints", [](GameObject& l) { addWaypointRoute(l, "Route", {}, {}); },
     "WaypointRouteDef.check: points is empty"},
    {"BrakeZoneToAStandstill",
     [](GameObject& l) {
       // The route has a valid point, so the check gets as far as the zone; the message must carry
       // the zone's index, 0 here.
       addWaypointRoute(l, "Route", {},
                        {.points = {{0, 0, 0}}, .brakeZones = {{.targetSpeed = 0}}});
     },
     "WaypointRouteDef.check: brakeZones[0].targetSpeed is 0, must be above 0"},
    {"OpponentWithoutSideRays", [](GameObject&) { opponentPrefab({.sideRayLength = -1}); },
     "OpponentDef.check: sideRayLength is -1, must be 0 to 1000"},
    {"OpponentOnWheelsOfNothing", [](GameObject&) { opponentPrefab({.car = {.wheelRadius = 0}}); },
     "OpponentDef.check: car.wheelRadius is 0, must be above 0"},
    {"OpponentFromAnotherPrefab",
     [](GameObject& l) {
       // A real container is passed, which leaves the prefab as the one thing to refuse.
       auto& route = l.addComponent<engine::vehicle::WaypointsContainer>();
       addOpponent(l, "Opponent", {}, onFoot(), route);
     },
     "Opponents.addOpponent on 'Level': opponent prefab 'Walker' has no Korr_AICarController"},
    {"CoinOfNoSize", [](GameObject& l) { addCoin(l, "Coin", {}, {.radius = kNaN}); },
     "CoinDef.check: radius is nan, must be finite"},
    {"CoinWhosePathBreaks", [](GameObject& l) { addCoin(l, "Coin/1", {}); },
     "Placement.placePrefab on 'Level': name 'Coin/1' has a '/', which separates objects in paths"},
    {"HealthKitShorterThanItsCaps",
     [](GameObject& l) { addHealthKit(l, "Kit", {}, {.radius = 1.0f, .height = 1.0f}); },
     "HealthKitDef.check: height is below twice the radius"},
    {"LandslideWithoutItsMessage", [](GameObject& l) { addLandslide(l, "Slide", {}, {}, nullptr); },
     "Hazards.addLandslide on 'Level': statement is not set, and statementshow is"},
    {"CutInWithNoFlashToShow", [](GameObject& l) { addCutIn(l, "CutIn", {}); },
     "CutIns.addCutIn on 'Level': image is not set, and there is no Canvas/Hud to put the flash "
     "on"},
    {"CutInSeenFromNowhere",
     [](GameObject& l) {
       // The bad value sits two levels down, and the message has to spell out the path to it.
       addCutIn(l, "CutIn", {}, {.camera = {.position = {kNaN, 0, 0}}});
     },
     "CutInDef.check: camera.position.x is nan, must be finite"},
    {"RampTooSteep", [](GameObject& l) { addRamp(l, "Ramp", {}, {.pitch = 60.0f}); },
     "RampDef.check: pitch is 60, must be 0 to 45"},
    {"GateOfNothing", [](GameObject& l) { addFinishGate(l, "Gate", {}, {.parts = {}}); },
     "FinishGateDef.check: parts is empty"},
    {"SwitchToAWalker", [](GameObject& l) { addSwitchCar(l, "Switch", {}, {}, onFoot()); },
     "Switches.addSwitchCar on 'Level': vehicle prefab 'Walker' has no CarController"},
    {"WeightlessBalls", [](GameObject& l) { addBalls(l, "Balls", {}, {.mass = 0.0f}); },
     "BallsDef.check: mass is 0, must be above 0"},
    {"DeerOnTheSpot",
     [](GameObject& l) {
       // A single point gives a path no length, so the animal would have nowhere to run.
       addDeer(l, "Deer", {}, {.deer = {{.path = {{0, 0, 0}}}}});
     },
     "DeerDef.check: deer[0].path has fewer than two points"},
    {"SceneryCarAtItsTarget",
     [](GameObject& l) {
       // With the default pose the target lies 1 unit from the car, inside the 2 unit limit.
       addSceneryCar(l, "Car", {}, {.target = {0, 0, 1}});
     },
     "SceneryCarDef.check: target is within 2 units of the car"},
    {"CraneWithoutItsSkipButton", [](GameObject& l) { addClipCrane(l, "Crane", {}, {}, {}); },
     "Cranes.addClipCrane on 'Level': links.skipButton is not set"},
    {"ClipLettingGoBeforeTheSwing",
     [](GameObject& l) { addClipCrane(l, "Crane", {}, {.releaseAt = 1.5f}, {}); },
     "ClipCraneDef.check: releaseAt is 1.5, must be above 2"},
    {"WheelEffectsWithoutWheels", [](GameObject& l) { addWheelEffects(l); },
     "WheelEffects.addWheelEffects on 'Level': vehicle has no wheels"},
    {"NothingToPlace", [](GameObject& l) { placePrefab(l, "Thing", engine::Prefab(), {}); },
     "Placement.placePrefab on 'Level': prefab is empty"},
};

INSTANTIATE_TEST_SUITE_P(WorldContent, WorldRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
