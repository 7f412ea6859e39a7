/*
 * Drives the pause panel through its buttons and checks what each leaves behind in the time scale,
 * the listener volume, the started flag and the analytics log. The fixture loads the HUD scene,
 * marks the game as started and then activates the panel, so each test begins already paused.
 */
#include <gtest/gtest.h>

#include "mission/hud_scene.h"
#include "platform/media/audio_listener.h"

using game::MConstants;
using mission_test::HudFixture;

namespace {

// A HUD in the first environment scene, loaded as the menus load it.
class PausedMission : public HudFixture {
 public:
  explicit PausedMission(bool soundOn) {
    // Set before the scene loads, so that the choice is already in the record when the HUD starts.
    record().isSoundOn = soundOn;
    mission_test::registerScenes();
    world.step();  // the analytics object settles in for the whole run
    world.engine().loadSceneNow(MConstants::Env_1);
    world.step();
    MConstants::startgame = true;
    // No pause call follows: activating the panel is the last step before the first test reads a
    // slowed clock and a silent listener.
    world.find("Canvas/Hud/Pause")->setActive(true);
  }
};

TEST(PauseMenuManagerTest, PausingSlowsTheGameAThousandTimesAndSilencesIt) {
  PausedMission m(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.001f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  const float before = engine::Time::time();
  m.world.runFor(1.0);
  EXPECT_NEAR(engine::Time::time() - before, 0.001f, 1e-4f);
}

TEST(PauseMenuManagerTest, ResumingGoesOnAtNormalSpeedWithThePlayersSound) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    PausedMission m(soundOn);
    m.world.click("Canvas/Hud/Pause/Resume");
    EXPECT_FALSE(m.active("Canvas/Hud/Pause"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), soundOn ? 1.0f : 0.0f);
    EXPECT_TRUE(MConstants::startgame);
    ASSERT_FALSE(m.world.analyticsEvents().empty());
    EXPECT_EQ(m.world.analyticsEvents().back().name, "PauseResume");
  }
}

struct ExitCase {
  const char* button;
  // Held by address, so that the test can tell the retry row by comparing pointers.
  const std::string* scene;
  const char* event;
};

TEST(PauseMenuManagerTest, RetryAndExitLeaveAtOnceAtNormalSpeedWithThePlayersSound) {
  // A local string for ExitCase to point at; it has to outlive both loops.
  const std::string menu = MConstants::MenuScene;
  for (bool soundOn : {true, false}) {
    for (ExitCase c : {ExitCase{"Retry", &MConstants::Env_1, "PauseRetry"},
                       ExitCase{"Exit", &menu, "PauseExit"}}) {
      SCOPED_TRACE(std::string(c.button) + (soundOn ? " sound on" : " sound off"));
      PausedMission m(soundOn);
      // Kept only to compare addresses after the reload; the object may be gone by then, so it
      // must not be dereferenced there.
      game::HudMenuManager* before = game::HudMenuManager::instance.get();
      // Without this damage the check for 100 health at the end would say nothing about a fresh
      // start.
      before->doDamage();
      const int gold = m.record().PlayerGold;

      m.world.click(std::string("Canvas/Hud/Pause/") + c.button);

      // These checks come before the next step, so the click itself has to restore speed and
      // volume, while the new scene is looked for one step later.
      EXPECT_TRUE(m.active("Canvas/Hud/Loading"));
      EXPECT_FALSE(MConstants::startgame);
      EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
      EXPECT_FLOAT_EQ(engine::AudioListener::volume(), soundOn ? 1.0f : 0.0f);
      ASSERT_FALSE(m.world.analyticsEvents().empty());
      EXPECT_EQ(m.world.analyticsEvents().back().name, c.event);
      m.world.step();
      EXPECT_EQ(engine::SceneManager::activeScene().name(), *c.scene);
      EXPECT_EQ(m.record().PlayerGold, gold);  // no reward for leaving
      if (c.scene == &MConstants::Env_1) {
        // A fresh attempt, with full health.
        ASSERT_TRUE(game::HudMenuManager::instance);
        EXPECT_NE(game::HudMenuManager::instance.get(), before);
        EXPECT_FLOAT_EQ(game::HudMenuManager::instance->currentHealth, 100.0f);
      }
    }
  }
}

}  // namespace
