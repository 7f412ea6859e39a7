/*
 * Checks when a mission hands its controls and its clock to the player: at once without a
 * briefing, on StartGame with one, and after a stepped count-in when readyToGo is called. Each
 * test chooses the mode first, builds a MissionScene and wakes it only when the level is set up,
 * so that the settings are in place as the components start.
 */
#include <gtest/gtest.h>

#include "mission/mission_scene.h"

using engine::GameObject;
using engine::testkit::World;
using game::GAME_MODES;
using game::MConstants;
using game::ReadyToGO;
using mwtest::MissionScene;

namespace {

// Needs both the enabled component and an active gas button, because the first can be true before
// the second.
bool controlsOn(const MissionScene& m) {
  return m.buttons->enabled() && m.gas->gameObject().activeSelf();
}

TEST(ReadyToGO, WithoutABriefingTheControlsAreHandedOverAtOnce) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  m.addLevel();
  m.wake();
  world.step();
  EXPECT_TRUE(MConstants::isGameStarted);
  EXPECT_EQ(ReadyToGO::count, 5);
  EXPECT_TRUE(m.buttons->enabled());
  EXPECT_FALSE(m.readyToGo->MissionInfo->activeSelf());
  EXPECT_FALSE(m.readyToGo->blackImage->activeSelf());
  for (const auto& text : m.readyToGo->TextArray) EXPECT_FALSE(text->activeSelf());
  // The buttons themselves appear when the vehicle takes over, a tenth of a second in.
  world.runFor(0.15);
  EXPECT_TRUE(controlsOn(m));
}

TEST(ReadyToGO, TheBriefingHoldsTheClockUntilItsStartButton) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  game::Level& level = m.addLevel();
  level.isTimedMission = true;
  GameObject& story = world.scene().createObject("StoryCamera");
  story.setActive(false);
  level.storyCamera = &story;
  m.wake();
  // Three seconds pass so that a clock running behind the briefing would show: it would be down to
  // about 87 s.
  world.runFor(3.0);
  EXPECT_FALSE(MConstants::isGameStarted);
  EXPECT_TRUE(m.readyToGo->MissionInfo->activeSelf());
  EXPECT_TRUE(story.activeSelf());
  EXPECT_FALSE(m.buttons->enabled());
  EXPECT_EQ(m.timerLabel->text(), "01 : 29");  // the start value, 90 s less a frame

  m.readyToGo->StartGame();
  EXPECT_TRUE(MConstants::isGameStarted);
  EXPECT_FALSE(m.readyToGo->MissionInfo->activeSelf());
  EXPECT_FALSE(story.activeSelf());
  EXPECT_TRUE(m.buttons->enabled());
  world.runFor(2.0);
  // Two seconds off 90, less a frame, leave just under 88 s, which is cut down to 01 : 27.
  EXPECT_EQ(m.timerLabel->text(), "01 : 27");
}

TEST(ReadyToGO, FreeModeHasNoBriefing) {
  World world;
  mwtest::chooseMission(GAME_MODES::FREE);
  MissionScene m(world);
  m.wake();
  world.step();
  EXPECT_TRUE(MConstants::isGameStarted);
  EXPECT_FALSE(m.readyToGo->MissionInfo->activeSelf());
}

// The texts shown, with the real time each one came up.
struct Shown {
  int text;
  double at;
};

TEST(ReadyToGO, ACountInStepsEveryTwoRealSecondsEvenWhenTheGameIsSlowed) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  game::Level& level = m.addLevel();
  for (int i = 0; i < 4; ++i) {
    GameObject& cam = world.scene().createObject("Intro" + std::to_string(i));
    level.CamerasList.emplace_back(&cam);
  }
  m.wake();
  world.step();
  // At this scale two game seconds last 2000 real ones, so only a count-in timed by real time can
  // finish within the 10 s limit below.
  engine::Time::setTimeScale(0.001f);
  // Disabled by hand, so that its being enabled again can mark the end of the count-in.
  m.buttons->setEnabled(false);
  // The first test finds the count at 5 after a start without a briefing, so it goes back to 0
  // before the count-in.
  ReadyToGO::count = 0;
  double begin = engine::Time::realtimeSinceStartup();
  m.readyToGo->readyToGo();

  std::vector<Shown> shown;
  std::vector<int> cameras;
  // Records a text only when it differs from the last one recorded, so a text that stays up for
  // many frames gives one entry. The active cameras are noted at the same moment, which is why one
  // camera per text is expected.
  auto look = [&] {
    for (int i = 0; i < 4; ++i) {
      if (!m.readyToGo->TextArray[i]->activeSelf()) continue;
      if (shown.empty() || shown.back().text != i) {
        shown.push_back({i, engine::Time::realtimeSinceStartup() - begin});
        for (int c = 0; c < 4; ++c) {
          if (level.CamerasList[c]->activeSelf()) cameras.push_back(c);
        }
      }
    }
  };
  // A look before any frame runs, so that the first text is timed within its tolerance of 0.02 s.
  look();
  EXPECT_TRUE(m.readyToGo->blackImage->activeSelf());
  EXPECT_FALSE(m.buttons->enabled());
  world.runUntil(
      [&] {
        look();
        return m.buttons->enabled();
      },
      10.0);
  double done = engine::Time::realtimeSinceStartup() - begin;

  ASSERT_EQ(shown.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(shown[i].text, i);
    // Each step resumes in the first frame at or past its two seconds.
    EXPECT_NEAR(shown[i].at, 2.0 * i, 0.02 * (i + 1)) << "text " << i;
  }
  EXPECT_EQ(cameras, (std::vector<int>{0, 1, 2, 3}));
  // The last text stays for its two seconds too, which makes 4 * 2 = 8 s before the controls
  // return.
  EXPECT_NEAR(done, 8.0, 0.1);
  EXPECT_FALSE(m.readyToGo->blackImage->activeSelf());
  for (const auto& text : m.readyToGo->TextArray) EXPECT_FALSE(text->activeSelf());
}

}  // namespace
