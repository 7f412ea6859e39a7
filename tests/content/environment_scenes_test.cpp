// The three environment scenes as the game loads them: registered under their names and
// build indices, their HUD wired to the mission's parts with every button bound, the
// vehicles and routes made from the data, and a mission won and lost through them.
#include <gtest/gtest.h>

#include "content/environment_stage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/DogKinds.h"
#include "content/GameContent.h"
#include "content/ProgressPrefab.h"
#include "content/environment/EnvironmentScenes.h"
#include "content/environment/GroundArea.h"
#include "content/environment/NoVideoDialogPrefab.h"
#include "content/environment/VehiclePrefabs.h"
#include "mission/CheckPoint.h"
#include "mission/CheckPointController.h"
#include "mission/GameOverMenuManager.h"
#include "mission/GoodsCopntroller.h"
#include "mission/HudMenuManager.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/ReadyToGO.h"
#include "mission/Timer.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/device/application.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

using engine::GameObject;
using game::MConstants;
using game::content::GameContent;

namespace {

// Both helpers go through at(), so a mistyped path throws with the path in its message instead of
// passing as hidden.
class EnvironmentScene : public EnvironmentStage {
 public:
  // Takes the parents into account: a panel that is itself active still counts as hidden while
  // something above it is off.
  bool shown(std::string_view path) { return at(path).activeInHierarchy(); }
  // The object at the path must carry a Text component itself; its children are not searched.
  std::string text(std::string_view path) { return at(path).getComponent<engine::Text>()->text(); }
};

TEST_F(EnvironmentScene, EachEnvironmentIsRegisteredUnderItsNameAndBuildIndex) {
  const std::string* names[] = {&MConstants::Env_1, &MConstants::Env_2, &MConstants::Env_3};
  for (int level = 1; level <= 3; ++level) {
    // play() loads by build index, GetEnv() + 1, so checking the name afterwards proves that index
    // and name were registered as a pair.
    play(level);
    const engine::Scene& scene = engine::SceneManager::activeScene();
    EXPECT_EQ(scene.buildIndex(), level);
    EXPECT_EQ(scene.name(), *names[level - 1]);
    // Each scene holds its own environment's missions at their numbers.
    const auto& levels = game::LevelsManager::instance->Levels;
    ASSERT_GE(levels.size(), static_cast<std::size_t>(level));
    const auto& played = levels[static_cast<std::size_t>(level - 1)];
    // The list counts from zero and the object names from one: mission 2 sits at Levels[1] and is
    // the object Level2.
    EXPECT_EQ(played.get(), at("Levels/Level" + std::to_string(level)).getComponent<game::Level>());
    EXPECT_TRUE(played->gameObject().activeSelf());
  }
  // The last one played on for a while: nothing the scene is made of is missing.
  world.runFor(1.0);
  // One warning or error is enough to fail, and its text is printed to show which part complained.
  for (const engine::testkit::LogEntry& entry : world.logEntries()) {
    EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.text;
  }
}

TEST_F(EnvironmentScene, TheMissionPartsReachTheirWidgetsByTheirPaths) {
  play(2);
  game::HudMenuManager& hud = *game::HudMenuManager::instance;
  game::VehicleSpawner& spawner = *game::VehicleSpawner::instance;
  // Addresses are compared, not names, so a second object of the same name wired in by mistake
  // would still fail.
  EXPECT_EQ(&hud.gameObject(), &at("Canvas/Hud"));
  EXPECT_EQ(hud.PlayerHealth.get(), at("Canvas/Hud/Health").getComponent<engine::Image>());
  EXPECT_EQ(game::Timer::Instance->timerLabel.get(),
            at("Canvas/Hud/Timer").getComponent<engine::Text>());
  EXPECT_EQ(hud.gameOverMenu.get(), &at("Canvas/Hud/Results"));
  EXPECT_EQ(hud.reviveMenu.get(), &at("Canvas/Hud/Revive"));
  EXPECT_EQ(hud.loading.get(), &at("Canvas/Hud/Loading"));
  EXPECT_EQ(hud.CameraTutorial.get(), &at("Canvas/Hud/CameraTutorial"));
  EXPECT_EQ(hud.JoyStickTutorial.get(), &at("Canvas/Hud/JoyStickTutorial"));
  EXPECT_EQ(hud.objectivePanel.get(), &at("Canvas/Hud/Objective"));
  EXPECT_EQ(hud.resetBtn.get(), &at("Canvas/Hud/Reset"));
  // The spawner and the HUD must hold the very same button, or one would show or hide a button the
  // other does not know about.
  EXPECT_EQ(spawner.resetBtn.get(), hud.resetBtn.get());
  EXPECT_EQ(spawner.reviveText.get(), at("Canvas/Hud/Reset/Caption").getComponent<engine::Text>());
  EXPECT_EQ(spawner.PauseMenu.get(), &at("Canvas/Hud/Pause"));
  auto* controls = at("Canvas/Hud/Controls").getComponent<engine::vehicle::DrivingButtons>();
  // The spawner and the start panel are checked against this one set of controls, so both act on
  // the same buttons.
  EXPECT_EQ(spawner.mobileButtons.get(), controls);
  auto* start = at("Canvas/Hud/ReadyToGo").getComponent<game::ReadyToGO>();
  EXPECT_EQ(start->vehicleButtons.get(), controls);
  EXPECT_EQ(start->MissionInfo.get(), &at("Canvas/Hud/MissionInfo"));
  EXPECT_EQ(start->TextArray.size(), 4u);
  // The text comes from the mission data rather than a literal, so editing the briefing does not
  // break the test.
  EXPECT_EQ(text("Canvas/Hud/MissionInfo/Briefing"), content->missions.level(2)->briefing);
  auto* results = hud.gameOverMenu->getComponent<game::GameOverMenuManager>();
  EXPECT_EQ(results->ReasonFail.get(),
            at("Canvas/Hud/Results/Panel/Fail/Reason").getComponent<engine::Text>());
  EXPECT_EQ(results->skipButton.get(), &at("Canvas/Hud/Results/Panel/Fail/SkipButton"));
  // Every panel over the HUD starts hidden; the briefing waits for its start button.
  for (const char* hidden : {"Canvas/Hud/Results", "Canvas/Hud/Revive", "Canvas/Hud/Pause",
                             "Canvas/Hud/Loading", "Canvas/Hud/CameraTutorial"}) {
    EXPECT_FALSE(shown(hidden)) << hidden;
  }
  EXPECT_TRUE(shown("Canvas/Hud/MissionInfo"));
  EXPECT_EQ(text("Canvas/Hud/Timer"), "01 : 29");
}

// One tap on one button: the mission to play, what to prepare, the path to click and what must
// hold afterwards. The functions receive the fixture, so they can reach the world, the vehicle and
// the player's record.
struct TapCase {
  const char* name;
  int level;
  // May be empty, written {} in the table, when the freshly loaded mission already shows the
  // button.
  std::function<void(EnvironmentScene&)> before;
  const char* tap;
  std::function<void(EnvironmentScene&)> check;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class BoundButtons : public EnvironmentScene, public ::testing::WithParamInterface<TapCase> {};

// The win flag is set before GameOver() so that the results open on their failure side. The unused
// parameter lets the function serve directly as a case's preparation.
void lose(EnvironmentScene&) {
  MConstants::isPlayerWin = false;
  game::HudMenuManager::instance->GameOver();
}

void pause(EnvironmentScene& s) { s.world.click("Canvas/Hud/PauseButton"); }

TEST_P(BoundButtons, ReachTheirOperation) {
  const TapCase& c = GetParam();
  play(c.level);
  if (c.before) c.before(*this);
  // A frame passes between preparing and clicking, so panels opened by the preparation have been
  // through an update before they are tapped.
  world.step();
  world.click(c.tap);
  // Two frames, as in play() after loadScene, give a scene change asked for by the tap time to
  // happen. Cases leaving from the results panel step once more in their own check.
  world.step();
  world.step();
  c.check(*this);
}

// Each case starts from a newly built stage, so gold, flags and scenes changed by one tap do not
// reach the next.
const TapCase kTaps[] = {
    {"PauseStopsTheGame",
     1,
     {},
     "Canvas/Hud/PauseButton",
     [](auto& s) {
       EXPECT_TRUE(s.shown("Canvas/Hud/Pause"));
       // Pausing slows time to a thousandth instead of setting it to zero, so the exact scale is
       // checked here and its return to 1 in the resume case.
       EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.001f);
     }},
    {"ResumeGoesOn", 1, pause, "Canvas/Hud/Pause/Resume",
     [](auto& s) {
       EXPECT_FALSE(s.shown("Canvas/Hud/Pause"));
       EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
     }},
    {"PauseRetryReloadsTheMission", 1, pause, "Canvas/Hud/Pause/Retry",
     [](auto& s) {
       // Env_1 was active before the tap as well, so the name only rules out having left the
       // mission; the closed pause panel is the other half of the check.
       EXPECT_EQ(engine::SceneManager::activeScene().name(), MConstants::Env_1);
       EXPECT_FALSE(s.shown("Canvas/Hud/Pause"));
     }},
    {"PauseExitGoesToTheMenus", 1, pause, "Canvas/Hud/Pause/Exit",
     [](auto&) { EXPECT_EQ(engine::SceneManager::activeScene().name(), MConstants::MenuScene); }},
    {"BriefingStartStartsTheClock",
     2,
     {},
     "Canvas/Hud/MissionInfo/Start",
     [](auto& s) {
       EXPECT_FALSE(s.shown("Canvas/Hud/MissionInfo"));
       EXPECT_TRUE(MConstants::isGameStarted);
     }},
    {"TutorialClosesItself", 1,
     [](auto&) { game::HudMenuManager::instance->CameraTutorial->setActive(true); },
     "Canvas/Hud/CameraTutorial/Close",
     [](auto& s) { EXPECT_FALSE(s.shown("Canvas/Hud/CameraTutorial")); }},
    {"ResetPutsTheVehicleBackAtTheRevivePoint", 3,
     [](auto& s) {
       // Far enough from the revive point that ending within one unit of it cannot come from the
       // vehicle merely settling.
       s.vehicle().transform().setPosition({150, 5, 150});
     },
     "Canvas/Hud/Reset",
     [](auto& s) {
       // The point is read after the tap, from the controller that keeps the current reset point,
       // so the test does not depend on where the data puts it.
       glm::vec3 point = game::CheckPointController::instance->resetPoint->transform().position();
       EXPECT_LT(glm::distance(s.vehicle().transform().position(), point), 1.0f);
     }},
    {"DecliningTheReviveShowsTheResults", 1,
     [](auto&) {
       // Sets up the state after a failure by hand, without playing the mission to its loss: the
       // game is over and the revive offer is open.
       MConstants::isGameOver = true;
       game::HudMenuManager::instance->reviveMenu->setActive(true);
     },
     "Canvas/Hud/Revive/No",
     [](auto& s) {
       EXPECT_FALSE(s.shown("Canvas/Hud/Revive"));
       EXPECT_TRUE(s.shown("Canvas/Hud/Results/Panel/Fail"));
     }},
    {"ResultsRetryReloadsTheMission", 3, lose, "Canvas/Hud/Results/Panel/Retry",
     [](auto& s) {
       // A third frame after the tap, on top of the two in the test body, before the new scene is
       // looked at.
       s.world.step();
       EXPECT_EQ(engine::SceneManager::activeScene().name(), MConstants::Env_3);
       EXPECT_FALSE(s.shown("Canvas/Hud/Results"));
     }},
    {"ResultsContinueGoesToTheMenus", 3, lose, "Canvas/Hud/Results/Panel/Continue",
     [](auto& s) {
       s.world.step();
       EXPECT_EQ(engine::SceneManager::activeScene().name(), MConstants::MenuScene);
     }},
    {"NextLevelLoadsItsEnvironment", 1,
     [](auto&) {
       // The opposite of lose(): with the flag set first, the results open on the Win panel, which
       // holds the Next button.
       MConstants::isPlayerWin = true;
       game::HudMenuManager::instance->GameOver();
     },
     "Canvas/Hud/Results/Panel/Win/Next",
     [](auto& s) {
       s.world.step();
       // The level number moves from 1 to 2, and the environment loaded must be the one of the new
       // level.
       EXPECT_EQ(MConstants::CurrentLevelNumber, 2);
       EXPECT_EQ(engine::SceneManager::activeScene().name(), MConstants::Env_2);
     }},
    {"SkipButtonAsksFirst", 3,
     [](auto& s) {
       // Enough gold to pay for a skip. It is set before the results open, so the panel already
       // finds it in the record.
       s.record().PlayerGold = 5000;
       lose(s);
     },
     "Canvas/Hud/Results/Panel/Fail/SkipButton",
     [](auto& s) { EXPECT_TRUE(s.shown("Canvas/Hud/Results/Panel/Skip")); }},
    {"SkipNoKeepsTheLevel", 3,
     [](auto& s) {
       s.record().PlayerGold = 5000;
       lose(s);
       // Opens the question during preparation, so that the tap under test is the answer to it.
       s.world.click("Canvas/Hud/Results/Panel/Fail/SkipButton");
     },
     "Canvas/Hud/Results/Panel/Skip/No",
     [](auto& s) {
       EXPECT_FALSE(s.shown("Canvas/Hud/Results/Panel/Skip"));
       // play(3) set the last unlocked level to 3, so an unchanged 3 means that nothing was
       // unlocked.
       EXPECT_EQ(s.record().LastUnlockedLevel, 3);
     }},
    {"SkipYesPaysAndUnlocks", 3,
     [](auto& s) {
       s.record().PlayerGold = 5000;
       lose(s);
       s.world.click("Canvas/Hud/Results/Panel/Fail/SkipButton");
     },
     "Canvas/Hud/Results/Panel/Skip/Yes",
     [](auto& s) {
       EXPECT_EQ(s.record().LastUnlockedLevel, 4);
       // The skip costs 4000: 5000 before, 1000 after, with the last unlocked level going from 3
       // to 4.
       EXPECT_EQ(s.record().PlayerGold, 1000);
     }},
    {"RateOpensTheStorePage", 1,
     [](auto& s) {
       lose(s);
       // The results must be open first, because the rating panel is their child and would stay
       // hidden under an inactive parent.
       s.at("Canvas/Hud/Results/Panel/RateUs").setActive(true);
     },
     "Canvas/Hud/Results/Panel/RateUs/Rate",
     [](auto& s) {
       EXPECT_FALSE(s.shown("Canvas/Hud/Results/Panel/RateUs"));
       EXPECT_TRUE(s.record().isRateUSDone);
       // Exactly one address opened shows that the tap reached its operation once, not twice.
       EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
     }},
    {"NeverAsksNoMore", 1,
     [](auto& s) {
       lose(s);
       s.at("Canvas/Hud/Results/Panel/RateUs").setActive(true);
     },
     "Canvas/Hud/Results/Panel/RateUs/Never",
     [](auto& s) {
       EXPECT_TRUE(s.record().isRateUSDone);
       // Refusing for good sets the same flag as rating does; the empty list of opened addresses
       // is what tells the two apart.
       EXPECT_TRUE(engine::Application::openedUrls().empty());
     }},
    {"CloseOnlyCloses", 1,
     [](auto& s) {
       lose(s);
       s.at("Canvas/Hud/Results/Panel/RateUs").setActive(true);
     },
     "Canvas/Hud/Results/Panel/RateUs/Close",
     [](auto& s) {
       EXPECT_FALSE(s.shown("Canvas/Hud/Results/Panel/RateUs"));
       // Unlike the other two answers, closing leaves the flag unset.
       EXPECT_FALSE(s.record().isRateUSDone);
     }},
};

INSTANTIATE_TEST_SUITE_P(Content, BoundButtons, ::testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnvironmentScene, TheVehiclesCarryTheirBodyColliderAndTheSevenDogsInOrder) {
  std::vector<engine::Prefab> prefabs = game::content::vehiclePrefabs(content->catalogue);
  ASSERT_EQ(prefabs.size(), content->catalogue.vehicles.size());
  // Built directly from the prefab, with no mission loaded. No frame is stepped afterwards, so the
  // vehicle does not fall while it is being inspected.
  GameObject& car = engine::instantiate(prefabs[2], {0, 5, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(car.name(), "Vehicle3");
  EXPECT_EQ(car.tag(), "Player");
  EXPECT_FLOAT_EQ(car.getComponent<engine::vehicle::CarController>()->maxSpeed,
                  content->catalogue.vehicles[2].Speed);
  // The body collider on its own tagged object, and the car's own box just inside it,
  // both carried by the car's rigid body.
  GameObject& body = car.transform().find("Body")->gameObject();
  EXPECT_EQ(body.tag(), "PlayerCollider");
  auto* box = body.getComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->enabled());
  // The box sits on a child object without being a body of its own; physics must count it as part
  // of the car.
  EXPECT_EQ(box->attachedRigidbody(), car.getComponent<engine::Rigidbody>());
  auto* inner = car.getComponent<engine::BoxCollider>();
  EXPECT_TRUE(inner->enabled());
  // Compares the sizes on each axis, strictly: an inner box as large as the outer one on a single
  // axis already fails.
  for (int axis = 0; axis < 3; ++axis) EXPECT_LT(inner->size()[axis], box->size()[axis]);

  auto* cargo = car.transform()
                    .find("CargoHolder/Cargo")
                    ->gameObject()
                    .getComponent<game::GoodsCopntroller>();
  ASSERT_NE(cargo, nullptr);
  ASSERT_EQ(cargo->GoodsItemList.size(), 7u);
  ASSERT_EQ(cargo->Goodsitemextra.size(), 7u);
  // The mission's cargo kind is used as an index into this list, so the order matters as much as
  // the count: two dogs swapped would show the wrong one. All start hidden until a mission picks
  // one.
  for (std::size_t kind = 0; kind < 7; ++kind) {
    EXPECT_EQ(cargo->GoodsItemList[kind]->name(), game::content::kDogKindNames[kind]);
    EXPECT_FALSE(cargo->GoodsItemList[kind]->activeSelf());
  }
}

TEST_F(EnvironmentScene, TheSpawnedVehicleIsTheMissionsAndShowsItsDog) {
  play(2);
  const game::content::Mission& mission = *content->missions.level(2);
  // The mission holds a zero-based vehicle index, while the names count from one: index 2 is
  // Vehicle3.
  EXPECT_EQ(vehicle().name(), "Vehicle" + std::to_string(mission.vehicle + 1));
  auto* cargo = vehicle().getComponentInChildren<game::GoodsCopntroller>();
  for (std::size_t kind = 0; kind < 7; ++kind) {
    // Checks both ways at once: the mission's dog is shown and the six others are not.
    EXPECT_EQ(cargo->GoodsItemList[kind]->activeSelf(),
              kind == static_cast<std::size_t>(mission.cargo));
  }
  EXPECT_EQ(cargo->value, mission.tolerance);
}

TEST_F(EnvironmentScene, TheRouteStandsOnTheGroundWhereTheDataPutsIt) {
  play(2);
  const game::content::Mission& mission = *content->missions.level(2);
  const game::content::Ground ground = game::content::Ground::find();
  game::Level& level = *game::LevelsManager::current();
  EXPECT_EQ(level.time, mission.time);
  EXPECT_TRUE(level.isTimedMission);
  EXPECT_EQ(level.goodType, mission.cargo);
  EXPECT_EQ(level.thisLevelCarIndex, mission.vehicle);
  EXPECT_EQ(level.storyCamera.get(), &at("Levels/Level2/StoryCamera"));
  // Collects the checkpoints in driving order with the finish last, so the links between
  // neighbours can be compared in one pass below.
  std::vector<const game::CheckPoint*> chain;
  for (std::size_t i = 0; i < mission.checkpoints.size(); ++i) {
    const std::string path = "Levels/Level2/Route/Checkpoint" + std::to_string(i + 1);
    const auto* point = at(path).getComponent<game::CheckPoint>();
    const game::content::RoutePoint& data = mission.checkpoints[i];
    // The data's position is put through onGround() before comparing, since the route is placed at
    // the terrain's height and not at the raw height in the data.
    EXPECT_LT(
        glm::distance(at(path).transform().position(), ground.onGround(data.volume.pose.position)),
        1e-3f);
    const engine::Transform& revive = point->target->transform();
    EXPECT_LT(glm::distance(revive.position(), ground.onGround(data.revive.position)), 1e-3f)
        << path;
    // Angles are compared modulo a full turn. A reading of 359.995 against 0 gives a remainder of
    // -0.005 and passes, where a plain difference would fail.
    EXPECT_NEAR(std::remainder(revive.eulerAngles().y - data.revive.euler.y, 360.0f), 0.0f, 0.01f);
    EXPECT_EQ(point->isStartPoint, i == 0) << path;
    chain.push_back(point);
  }
  const auto* finish = at("Levels/Level2/Route/Finish").getComponent<game::CheckPoint>();
  EXPECT_TRUE(finish->isFinishPoint);
  // The chain goes one step past the finish, to the celebration, which is no checkpoint and so is
  // checked apart from the loop.
  EXPECT_EQ(finish->nextPoint.get(), &at("Levels/Level2/Route/Celebration"));
  chain.push_back(finish);
  // Stops one short of the end, because the last entry has no successor in the list: five points
  // give four links.
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    EXPECT_EQ(chain[i]->nextPoint.get(), &chain[i + 1]->gameObject());
  }
  // Only the first point is out when the mission starts.
  EXPECT_TRUE(shown("Levels/Level2/Route/Checkpoint1"));
  // Later points stay hidden until their predecessor is passed, so the route has to be driven in
  // order.
  EXPECT_FALSE(shown("Levels/Level2/Route/Checkpoint2"));
}

TEST_F(EnvironmentScene, TheGroundColliderIsTheHeightTheRestIsPlacedBy) {
  play(3);
  const game::content::Ground ground = game::content::Ground::find();
  // The second component is the world's z, not its height. The samples are the origin, a point at
  // fractional coordinates and one far out. Inside the loop the name hides the fixture's at().
  for (glm::vec2 at : {glm::vec2(0, 0), glm::vec2(37.5f, -81.0f), glm::vec2(-250, 263)}) {
    // Casts straight down from a height of 50 over 100 units, so ground between 50 and -50 is
    // found.
    auto hit = engine::Physics::raycast({at.x, 50.0f, at.y}, {0, -1, 0}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, ground.heightAt(at.x, at.y), 0.01f);
  }
}

TEST_F(EnvironmentScene, DrivingThroughTheChainWinsAndUnlocksTheNextLevel) {
  play(2);
  // The briefing's start button has to be pressed first, as a player would, before the route is
  // driven.
  world.click("Canvas/Hud/MissionInfo/Start");
  world.step();
  // In order from 1 to 4, since each checkpoint wakes the next one.
  for (int i = 1; i <= 4; ++i) driveInto("Levels/Level2/Route/Checkpoint" + std::to_string(i));
  // Each checkpoint passed moves the reset point to its own revive marker, so after the fourth it
  // must be the fourth's.
  EXPECT_EQ(game::CheckPointController::instance->resetPoint.get(),
            &at("Levels/Level2/Route/Checkpoint4/Revive"));
  driveInto("Levels/Level2/Route/Finish");
  EXPECT_TRUE(MConstants::isPlayerWin);
  // The results do not open at the moment of winning, so the world runs on until they appear, for
  // four seconds at most.
  ASSERT_TRUE(world.runUntil([&] { return shown("Canvas/Hud/Results"); }, 4.0));
  EXPECT_TRUE(shown("Canvas/Hud/Results/Panel/Win"));
  EXPECT_EQ(record().LastUnlockedLevel, 3);
}

TEST_F(EnvironmentScene, ThreeArmedLapsWinTheRace) {
  play(3);
  for (int lap = 1; lap <= 3; ++lap) {
    // The order makes the lap count: the arming volume comes before the finish line, because
    // crossing that line unarmed is taken as the wrong way and loses. The lap line then adds the
    // lap.
    driveInto("Levels/Level3/Route/LapArming");
    driveInto("Levels/Level3/Route/FinishLine");
    driveInto("Levels/Level3/Route/LapLine");
    EXPECT_EQ(game::LevelsManager::instance->PlayerLaps, lap);
  }
  // No waiting here: the results must be open within the tenth of a second that the last
  // driveInto() runs.
  EXPECT_TRUE(shown("Canvas/Hud/Results/Panel/Win"));
  EXPECT_EQ(game::LevelsManager::instance->PlayerPosition, 1);
}

TEST_F(EnvironmentScene, CrossingTheFinishLineTheWrongWayLosesASecondLater) {
  play(3);
  driveInto("Levels/Level3/Route/FinishLine");
  // The loss is delayed, so right after the crossing the game must still be on. The wait below
  // allows 1.5 seconds for it.
  EXPECT_FALSE(MConstants::isGameOver);
  ASSERT_TRUE(world.runUntil([&] { return shown("Canvas/Hud/Results"); }, 1.5));
  EXPECT_TRUE(shown("Canvas/Hud/Results/Panel/Fail"));
  EXPECT_EQ(text("Canvas/Hud/Results/Panel/Fail/Reason"), "Mission Failed");
}

TEST_F(EnvironmentScene, ADogMissionStartsWithTheDogAndTheParkedVehicleAtTheirMarkers) {
  play(1);
  const game::content::Mission& mission = *content->missions.level(1);
  const game::content::Ground ground = game::content::Ground::find();
  auto& manager = *game::LevelsManager::instance;
  // The lists hold one entry for each kind or vehicle, and the mission's value picks the entry; an
  // empty reference there stops the test before it is followed.
  ASSERT_TRUE(manager.dogs[static_cast<std::size_t>(mission.dog)]);
  GameObject& dog = *manager.dogs[static_cast<std::size_t>(mission.dog)];
  EXPECT_TRUE(dog.activeInHierarchy());
  // Looser than the parked vehicle's limit below, as the dog may shift a little during the frames
  // stepped by play().
  EXPECT_LT(glm::distance(dog.transform().position(), ground.onGround(mission.dogStart->position)),
            0.2f);
  GameObject& parked = *manager.dummyCars[static_cast<std::size_t>(mission.vehicle)];
  EXPECT_TRUE(parked.activeInHierarchy());
  EXPECT_LT(glm::distance(parked.transform().position(), ground.onGround(mission.start.position)),
            1e-3f);
  // On a dog mission the player starts on foot, so only the parked vehicle may be there and
  // nothing carries the Player tag yet.
  EXPECT_EQ(engine::findWithTag("Player"), nullptr);
  // The manager's list can hold colliders from elsewhere too, so only those whose parent is this
  // level's Blockers object are counted.
  const auto isFence = [&](const engine::Ref<GameObject>& fence) {
    return &fence->transform().parent()->gameObject() == &at("Levels/Level1/Blockers");
  };
  EXPECT_EQ(std::count_if(manager.Colliders.begin(), manager.Colliders.end(), isFence), 3);
}

TEST_F(EnvironmentScene, FreeDrivingStartsAtAFreeStartPoint) {
  play(1, game::GAME_MODES::FREE);
  // Gives the vehicle half a second to be spawned and come to rest before its position is
  // measured.
  world.runFor(0.5);
  ASSERT_NE(engine::findWithTag("Player"), nullptr);
  const engine::Transform& points = at("FreeModeSpawnPoints").transform();
  // Starts out huge so that a scene without any start points fails the distance check instead of
  // passing it.
  float nearest = 1e9f;
  for (int i = 0; i < points.childCount(); ++i) {
    // Measures from one unit above each marker. Which start point was chosen does not matter, so
    // the nearest one decides.
    nearest = std::min(nearest, glm::distance(points.child(i).position() + glm::vec3(0, 1, 0),
                                              vehicle().transform().position()));
  }
  EXPECT_LT(nearest, 1.0f);
  // Free driving uses level number 1 to choose the environment, but that level's mission must stay
  // asleep.
  EXPECT_FALSE(at("Levels/Level1").activeSelf());
}

TEST(NoVideoDialog, ShowsItsMessageAndItsButtonTakesItAway) {
  engine::testkit::World world;
  engine::instantiate(game::content::noVideoDialogPrefab({.description = "No video"}));
  EXPECT_EQ(
      world.find("NoVideoAlertDialog/Dialog/Description")->getComponent<engine::Text>()->text(),
      "No video");
  world.click("NoVideoAlertDialog/Dialog/Ok");
  world.step();
  // Tapping the button destroys the whole dialog, not just hides it, so one frame later the path
  // finds nothing.
  EXPECT_EQ(world.find("NoVideoAlertDialog"), nullptr);
  // An empty message is refused when the prefab is made, before any dialog could be shown.
  EXPECT_THROW(game::content::noVideoDialogPrefab({.description = ""}), engine::UsageError);
}

}  // namespace
