/*
 * Checks how a mission gets going, from choosing the level to handing over the controls, along
 * with the opponents, the block switches and the free-mode walk. The controller tests keep one
 * order: chooseMission sets the mode and level, a MissionScene is built with its build scope open,
 * levels and extras are added, and wake() closes the scope so that everything awakes together.
 * Simulated time then runs in short stretches, and the tests look at the scene between the stages
 * of the start. The Levelcheck and FreemodeLevels tests need no controller and put their few
 * objects straight into the world.
 */
#include <gtest/gtest.h>

#include "mission/FreemodeLevels.h"
#include "mission/Levelcheck.h"
#include "mission/mission_scene.h"
#include "platform/packages/pathfollow/path.h"
#include "world/DogAnimations.h"
#include "world/Follower.h"

using engine::GameObject;
using engine::testkit::World;
using game::GAME_MODES;
using game::Level;
using game::MConstants;
using mwtest::MissionScene;

namespace {

// Rounds to the nearest thousandth so that positions can be compared exactly: 7.0004 becomes 7 and
// equals the literal 7.
glm::vec3 near(glm::vec3 v) { return glm::round(v * 1000.0f) / 1000.0f; }

int linesWith(const World& world, std::string_view text) {
  int n = 0;
  // Adds one for each line that holds the text, so a line that repeats it still counts once.
  for (const auto& line : world.logLines()) n += line.find(text) != std::string::npos;
  return n;
}

struct TutorialCase {
  const char* name;
  GAME_MODES mode;
  int level;
  bool shown;
};
// GoogleTest finds this overload by argument lookup and prints the case's name on a failure
// instead of the struct's raw bytes.
void PrintTo(const TutorialCase& c, std::ostream* os) { *os << c.name; }

class JoystickTutorial : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(JoystickTutorial, ShowsOnLevelFourOfAMissionMode) {
  World world;
  mwtest::chooseMission(GetParam().mode, GetParam().level);
  MissionScene m(world);
  // Four levels, so that level number 4 has an entry and the mission can start; with fewer, the
  // controller would stop before the tutorial mattered.
  for (int i = 0; i < 4; ++i) m.addLevel();
  m.wake();
  world.step();
  EXPECT_EQ(m.joystickTutorial->activeSelf(), GetParam().shown);
}

// The lambda turns each case's name into the test's suffix, so names have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Modes, JoystickTutorial,
                         ::testing::Values(TutorialCase{"LevelFour", GAME_MODES::LEVEL, 4, true},
                                           TutorialCase{"SnowFour", GAME_MODES::SNOW, 4, true},
                                           TutorialCase{"LevelThree", GAME_MODES::LEVEL, 3, false},
                                           TutorialCase{"FreeFour", GAME_MODES::FREE, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelsManager, AMissionWithoutDogStartsInTheFirstFrameAndHandsOverControlLater) {
  World world;
  mwtest::chooseMission(GAME_MODES::LEVEL, 2);
  MissionScene m(world);
  Level& first = m.addLevel();
  // Level numbers count from 1 and entries from 0, so level 2 picks this entry. Its marker is away
  // from the origin, so a vehicle put at the first level's marker would be noticed.
  Level& second = m.addLevel({7, 0, 3});
  GameObject& pause = world.scene().createObject("PauseButton");
  auto& pauseImage = pause.addComponent<engine::Image>("pause");
  m.levels->Buttons.emplace_back(&pause);
  GameObject& blocker = world.scene().createObject("Blocker");
  m.levels->Colliders.emplace_back(&blocker);
  m.wake();
  // Switches the driving buttons off first, so that the gas button coming back later can be put
  // down to the handover.
  m.buttons->disableControlles();
  world.step();

  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_TRUE(second.gameObject().activeSelf());
  ASSERT_NE(m.player(), nullptr);
  // The marker lies at height 0 and the vehicle appears one unit above it, hence (7, 1, 3).
  EXPECT_EQ(near(m.player()->transform().position()), glm::vec3(7, 1, 3));
  EXPECT_TRUE(m.resetBtn->activeSelf());
  EXPECT_TRUE(pauseImage.enabled());
  EXPECT_TRUE(m.camera->gameObject().activeSelf());
  EXPECT_TRUE(MConstants::startgame);
  EXPECT_FALSE(blocker.activeSelf());
  EXPECT_FALSE(MConstants::DogControlsDeactive);
  EXPECT_FALSE(m.gas->gameObject().activeSelf());

  // The handover comes after a short delay: the flag and the gas button were still off after the
  // first frame and must be on within the next 0.12 s.
  world.runFor(0.12);
  EXPECT_TRUE(MConstants::DogControlsDeactive);
  EXPECT_TRUE(m.gas->gameObject().activeSelf());
}

TEST(LevelsManager, FreeModeActivatesTheFreeAreaAndNoLevel) {
  World world;
  mwtest::chooseMission(GAME_MODES::FREE);
  MissionScene m(world);
  Level& level = m.addLevel();
  m.wake();
  // Free mode starts in stages. A quarter of a second in, the area is showing but there is no
  // vehicle yet; after another quarter the vehicle and the reset button are there.
  world.runFor(0.25);
  EXPECT_TRUE(m.levels->freeModeLevel->activeSelf());
  EXPECT_TRUE(MConstants::DogControlsDeactive);
  EXPECT_FALSE(m.resetBtn->activeSelf());
  EXPECT_EQ(m.player(), nullptr);
  world.runFor(0.25);
  EXPECT_NE(m.player(), nullptr);
  EXPECT_TRUE(m.resetBtn->activeSelf());
  EXPECT_FALSE(level.gameObject().activeSelf());
  EXPECT_FALSE(m.levels->ShowStoryCamera());
}

TEST(LevelsManager, ALevelNumberWithoutEntryLogsOneLineAndStartsNothing) {
  World world;
  // Level 3 looks for entry 2, but the scene has a single level, entry 0, so the lookup falls
  // outside the list and the log line names both figures.
  mwtest::chooseMission(GAME_MODES::SNOW, 3);
  MissionScene m(world);
  Level& level = m.addLevel();
  m.wake();
  world.runFor(0.5);
  EXPECT_EQ(linesWith(world, "Levels has no entry 2 (1 entries)"), 1);
  EXPECT_FALSE(level.gameObject().activeSelf());
  EXPECT_EQ(m.player(), nullptr);
  EXPECT_FALSE(MConstants::startgame);
  EXPECT_FALSE(m.levels->ShowStoryCamera());
  // Asking again must fail in the same way, with a second log line and still no level switched on.
  m.levels->Activelevel();
  EXPECT_FALSE(level.gameObject().activeSelf());
  EXPECT_EQ(linesWith(world, "Levels has no entry 2 (1 entries)"), 2);
}

// A dog mission: two walkable dogs and two parked vehicles, each parked vehicle with its
// entry volume and the entry path inside it.
struct DogMission {
  // Has to be made before wake(), while the scene's build scope is open, so that the level's
  // fields and the lists are filled before anything awakes.
  DogMission(World& world, MissionScene& m) : level(m.addLevel({0, 0, 20})) {
    engine::Scene& s = world.scene();
    level.dogLevel = true;
    // Both indices are 1 rather than 0, so a controller that just took the first dog or vehicle
    // would fail the tests.
    level.thisLeveldogIndex = 1;
    level.thisLevelCarIndex = 1;
    // A quarter turn on the marker, so the test can see that the vehicle takes over the marker's
    // heading as well as its place.
    level.LastKnownPosition->transform().setEulerAngles({0, 90, 0});
    GameObject& dogStart = s.createObject("DogStart", &level.transform());
    dogStart.transform().setPosition({-10, 0, 0});
    level.dogPosition = &dogStart;
    for (int i = 0; i < 2; ++i) {
      GameObject& dog = s.createObject("Dog" + std::to_string(i));
      dog.setActive(false);
      dog.addComponent<engine::SphereCollider>(0.4f);
      dog.addComponent<engine::Rigidbody>().setKinematic(true);
      dog.addComponent<game::DogAnimations>();
      auto& follower = dog.addComponent<game::Follower>();
      // Starts disabled: entering the parked vehicle's volume is what turns the follower on and
      // gives it a path.
      follower.setEnabled(false);
      // At 4 units a second the path of 2 units takes 2 / 4 = 0.5 s, and the dog mission test
      // times its checks by that.
      follower.speed = 4.0f;
      m.levels->dogs.emplace_back(&dog);

      GameObject& parked = s.createObject("Parked" + std::to_string(i));
      parked.setActive(false);
      // Made before Entry, which makes it child 0 and Entry child 1. The dog mission test fetches
      // the volume by that index, so the order must stay.
      GameObject& path = s.createObject("EntryPath", &parked.transform());
      path.addComponent<engine::Path>(std::vector<glm::vec3>{{-2, 0, 0}, {0, 0, 0}},
                                      engine::PathShape::Linear);
      GameObject& entry = s.createObject("Entry", &parked.transform());
      entry.setTag("carentry");
      entry.transform().setLocalPosition({0, 0, -3});
      entry.addComponent<engine::BoxCollider>(glm::vec3(2)).setTrigger(true);
      m.levels->dummyCars.emplace_back(&parked);
    }
    blocker = &s.createObject("Blocker");
    m.levels->Colliders.emplace_back(blocker);
    onFoot = &s.createObject("DogControls");
    m.levels->DogAnimations = onFoot;
    rig = &s.createObject("ThirdPersonRig");
    m.levels->ThirdPersonAnim = rig;
  }
  // Looks the dog up in the controller's own list, so the index means the same here as in
  // thisLeveldogIndex.
  GameObject& dog(MissionScene& m, int i) { return *m.levels->dogs[i]; }
  GameObject& parked(MissionScene& m, int i) { return *m.levels->dummyCars[i]; }

  Level& level;
  GameObject* blocker;
  GameObject* onFoot;
  GameObject* rig;
};

TEST(LevelsManager, ADogMissionStartsWhenTheDogHasWalkedIntoTheParkedVehicle) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  DogMission d(world, m);
  m.wake();
  // A whole second with nobody moving the dog: dog and parked vehicle are set out, but play must
  // not begin by itself.
  world.runFor(1.0);

  GameObject& dog = d.dog(m, 1);
  GameObject& parked = d.parked(m, 1);
  EXPECT_TRUE(dog.activeSelf());
  EXPECT_FALSE(d.dog(m, 0).activeSelf());
  EXPECT_EQ(near(dog.transform().position()), glm::vec3(-10, 0, 0));
  EXPECT_TRUE(parked.activeSelf());
  EXPECT_FALSE(d.parked(m, 0).activeSelf());
  EXPECT_EQ(near(parked.transform().position()), glm::vec3(0, 0, 20));
  EXPECT_EQ(m.player(), nullptr);
  EXPECT_FALSE(m.resetBtn->activeSelf());
  EXPECT_FALSE(MConstants::startgame);

  // The player walks the dog to the vehicle's entry volume.
  GameObject& entry = parked.transform().child(1).gameObject();
  // Setting the dog down inside the volume stands in for the player's walk.
  dog.transform().setPosition(entry.transform().position());
  // Shorter than the half-second walk, so the checks below catch the state in between: the
  // follower is on its way and there is no player vehicle yet.
  world.runFor(0.1);
  EXPECT_FALSE(entry.activeSelf());
  EXPECT_FALSE(d.onFoot->activeSelf());
  EXPECT_FALSE(d.rig->activeSelf());
  EXPECT_TRUE(MConstants::DogControlsDeactive);
  auto* follower = dog.getComponent<game::Follower>();
  EXPECT_TRUE(follower->enabled());
  // The path has to be the one inside the chosen parked vehicle, not the one belonging to the
  // other.
  EXPECT_EQ(follower->PathSource.get(), parked.getComponentInChildren<engine::Path>());
  EXPECT_EQ(m.player(), nullptr);

  // The walk along the 2 m entry path takes half a second; then play starts.
  ASSERT_TRUE(world.runUntil([&] { return m.player() != nullptr; }, 1.0));
  EXPECT_EQ(linesWith(world, "Path Ended"), 1);
  EXPECT_FALSE(dog.activeSelf());
  EXPECT_FALSE(parked.activeSelf());
  EXPECT_FALSE(d.blocker->activeSelf());
  EXPECT_TRUE(m.resetBtn->activeSelf());
  // Vehicle1 is the spawner's second template, matching thisLevelCarIndex = 1.
  EXPECT_EQ(m.player()->name(), "Vehicle1");
  EXPECT_EQ(near(m.player()->transform().position()), glm::vec3(0, 1, 20));
  EXPECT_NEAR(m.player()->transform().eulerAngles().y, 90.0f, 0.01f);
}

TEST(LevelsManager, ADogLevelWhoseDogACraneLoadsWaitsForTheCraneWithNoWalk) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  DogMission d(world, m);
  // Having a crane position is the only thing that sets this level apart from the dog mission
  // above, and it is enough to keep the dogs and parked vehicles hidden.
  d.level.Craneposition = &world.scene().createObject("CranePosition", &d.level.transform());
  m.wake();
  world.runFor(1.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(d.dog(m, i).activeSelf()) << i;
    EXPECT_FALSE(d.parked(m, i).activeSelf()) << i;
  }
  EXPECT_EQ(m.player(), nullptr);  // the crane sets play going
  EXPECT_FALSE(MConstants::startgame);

  // The crane's end hands over as every mission does; no dog walks into anything.
  m.levels->StartGame();
  // StartGame and EnterCar are called by hand in place of the crane. The player vehicle must then
  // appear while the dog's follower stays disabled.
  m.levels->EnterCar();
  world.runFor(1.0);
  ASSERT_NE(m.player(), nullptr);
  EXPECT_FALSE(d.dog(m, 1).getComponent<game::Follower>()->enabled());
}

TEST(Level, OpponentsAreSwitchedOffInTheSavedGameModeOne) {
  for (int mode : {1, 2}) {
    World world;
    mwtest::chooseMission();
    // The progress owner is made before the mission scene because the spawner reads it on waking,
    // and the saved mode has to be set by then too.
    mwtest::progress().playerData.CurrentMode = mode;
    MissionScene m(world);
    Level& level = m.addLevel();
    GameObject& rival = mwtest::opponent(world.scene(), "Rival", {20, 0.5f, 0});
    level.smartCarList.emplace_back(&rival.addComponent<engine::racecar::AIRaceCar>());
    m.wake();
    world.step();
    EXPECT_EQ(rival.activeSelf(), mode != 1) << mode;
  }
}

TEST(Level, OpponentsAreLetGoOneAndAHalfSecondsApartAndTheirTimesSorted) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  Level& level = m.addLevel();
  std::vector<engine::racecar::AIRaceCar*> cars;
  for (int i = 0; i < 3; ++i) {
    GameObject& rival =
        mwtest::opponent(world.scene(), "Rival" + std::to_string(i), {20.0f * i, 0.5f, 40});
    auto& car = rival.addComponent<engine::racecar::AIRaceCar>();
    // Disabled from the start, so the moment each car becomes enabled marks its release.
    car.setEnabled(false);
    level.smartCarList.emplace_back(&car);
    cars.push_back(&car);
  }
  GameObject& intro = world.scene().createObject("Intro");
  level.CamerasList.emplace_back(&intro);
  m.wake();
  world.step();

  // Hides the intro camera and sets off the staggered release, so the clock below is started
  // straight after it.
  level.DeActiveCameras();
  EXPECT_FALSE(intro.activeSelf());
  // -1 means not yet released; the loop writes a car's time just once, on the first check that
  // finds it enabled.
  std::vector<double> enabledAt(3, -1);
  double begin = engine::Time::time();
  world.runUntil(
      [&] {
        for (int i = 0; i < 3; ++i) {
          if (enabledAt[i] < 0 && cars[i]->enabled()) enabledAt[i] = engine::Time::time() - begin;
        }
        return cars[2]->enabled();
      },
      4.0);
  // Expects releases at 0, 1.5 and 3 s. The 4 s limit above leaves room for the last one, and 0.05
  // s allows for whole simulation steps.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(enabledAt[i], 1.5 * i, 0.05) << i;
  EXPECT_EQ(level.index, 3);

  level.activeCars();  // one call too many
  // The index stays at 3, one past the last car, and the extra call leaves a log line instead of
  // reaching beyond the list.
  EXPECT_EQ(level.index, 3);
  EXPECT_EQ(linesWith(world, "smartCarList has no entry 3 (3 entries)"), 1);

  const float times[][2] = {{10, 50}, {12, 30}, {5, 45}};
  for (int i = 0; i < 3; ++i) {
    cars[i]->startTime = times[i][0];
    cars[i]->endTime = times[i][1];
  }
  level.setTimesList();
  // The times are end minus start: 40, 18 and 40. Sorted upwards they are 18, 40, 40, with the
  // equal pair both kept.
  EXPECT_EQ(level.timesList, (std::vector<float>{18, 40, 40}));
}

struct BlockCase {
  const char* name;
  const char* tag;
  bool switched;
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class LevelcheckEntry : public ::testing::TestWithParam<BlockCase> {};

TEST_P(LevelcheckEntry, SwitchesTheBlocksForThePlayerOnly) {
  World world;
  mwtest::chooseMission();
  engine::Scene& s = world.scene();
  // The gate's trigger is a sphere of radius 3 at the origin, and the visitor waits 20 up, well
  // outside it, until passThrough moves it in.
  GameObject& gate = mwtest::routePoint(s, nullptr, "Gate", {0, 0, 0});
  auto& check = gate.addComponent<game::Levelcheck>();
  GameObject& next = s.createObject("Next");
  next.setActive(false);
  check.nextBlock = &next;
  std::vector<GameObject*> off, on;
  // Three blocks to switch off against one to switch on, so the lists differ in length and each
  // has to be walked by its own size.
  for (int i = 0; i < 3; ++i) off.push_back(&s.createObject("Off" + std::to_string(i)));
  for (int i = 0; i < 1; ++i) {
    on.push_back(&s.createObject("On" + std::to_string(i)));
    on.back()->setActive(false);
  }
  for (auto* o : off) check.levelsOff.emplace_back(o);
  for (auto* o : on) check.levelsOn.emplace_back(o);
  GameObject& visitor = s.createObject("Visitor");
  visitor.setTag(GetParam().tag);
  visitor.addComponent<engine::BoxCollider>();
  visitor.addComponent<engine::Rigidbody>().setKinematic(true);
  visitor.transform().setPosition({0, 20, 0});
  world.step();
  mwtest::passThrough(world, visitor, {0, 0, 0});

  bool sw = GetParam().switched;
  // The gate switches itself off along with the blocks, so one player sets it off just once.
  EXPECT_EQ(gate.activeSelf(), !sw);
  EXPECT_EQ(next.activeSelf(), sw);
  for (auto* o : off) EXPECT_EQ(o->activeSelf(), !sw);
  for (auto* o : on) EXPECT_EQ(o->activeSelf(), sw);
}

// A vehicle carries the tag Player on its root and PlayerCollider on its body; the second case
// shows that the body's tag alone does not open the gate.
INSTANTIATE_TEST_SUITE_P(Visitors, LevelcheckEntry,
                         ::testing::Values(BlockCase{"Player", "Player", true},
                                           BlockCase{"PlayersBody", "PlayerCollider", false},
                                           BlockCase{"Opponent", "AICarCollider", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreemodeLevels, WalksTheBlocksAndStopsAtTheLastOne) {
  World world;
  mwtest::chooseMission(GAME_MODES::FREE);
  auto& walk = world.scene().createObject("FreeArea").addComponent<game::FreemodeLevels>();
  std::vector<GameObject*> levels, blocks;
  for (int i = 0; i < 3; ++i) {
    levels.push_back(&world.scene().createObject("Level" + std::to_string(i)));
    blocks.push_back(&world.scene().createObject("Block" + std::to_string(i)));
    // Only the first level and block start active, which is where the walk begins.
    levels.back()->setActive(i == 0);
    blocks.back()->setActive(i == 0);
    walk.Levels.emplace_back(levels.back());
    walk.Blocks.emplace_back(blocks.back());
  }
  // Writes the active flags as digits in list order, so "110" means the first two are on and the
  // third is off.
  auto shown = [](const std::vector<GameObject*>& list) {
    std::string s;
    for (auto* o : list) s += o->activeSelf() ? '1' : '0';
    return s;
  };
  walk.Freemode();
  EXPECT_EQ(shown(levels), "110");
  EXPECT_EQ(shown(blocks), "010");
  walk.Freemode();
  EXPECT_EQ(shown(levels), "100");
  EXPECT_EQ(shown(blocks), "001");
  // Two calls have moved the walk from entry 0 to entry 2, the last of three.
  EXPECT_EQ(walk.PreviousLevel, 2);
  walk.Freemode();  // there is no block after the last
  EXPECT_EQ(shown(levels), "100");
  EXPECT_EQ(shown(blocks), "001");
  EXPECT_EQ(walk.PreviousLevel, 2);
  // Over all three calls there is one log line, from the call that found no further block.
  EXPECT_EQ(linesWith(world, "FreemodeLevels.Freemode"), 1);
}

}  // namespace
