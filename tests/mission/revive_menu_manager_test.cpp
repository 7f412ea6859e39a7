/*
 * Plays a timed mission into a loss and checks what each answer to the revive offer does.
 * AdsMission brings the ads object online, waits for a rewarded video and only then builds the
 * mission; LostMission lets the clock run out on top of that. From there Yes starts a video that
 * the test ends by hand, with or without the reward, and either the mission resumes or the results
 * open.
 */
#include <gtest/gtest.h>

#include <optional>

#include "mission/hud_scene.h"
#include "mission/mission_scene.h"
#include "monetization/ads_rig.h"
#include "platform/media/audio_listener.h"
#include "platform/ui/canvas.h"
#include "support/loopback_server.h"

using game::AdsManager;
using game::MConstants;
using mwtest::LoopbackServer;

namespace {

// A timed mission of 3 s with the real ads object online and a rewarded video loaded.
class AdsMission {
 public:
  explicit AdsMission(bool soundOn = true) {
    mwtest::freshGameState();
    // The probe is pointed at the local server before the ads object exists, so that connectivity
    // checks meet the server's 200 answer from the start.
    mwtest::probeAt(world, server.url());
    ads.emplace(mwtest::makeAdsObject(world));
    EXPECT_TRUE(mwtest::online(world));
    // The video has to be loaded before the mission is lost, since the tests count on the offer
    // being shown.
    EXPECT_TRUE(
        mwtest::pumpUntil(world, [this] { return ads->adapter.isAdmobRewardedAdLoaded.load(); }));
    mwtest::progress().playerData.isSoundOn = soundOn;
    mission.emplace(world);
    game::Level& level = mission->addLevel();
    level.isTimedMission = true;
    level.time = 3.0f;
    world.find("Canvas")->addComponent<engine::Canvas>();
    // Attached before the wake, so that the panels are in place when the HUD starts.
    mission_test::attachPanels(*mission->hud);
    mission->wake();
    world.step();
    // Any value but full health would do: it lets the revive test tell that health is kept and not
    // refilled.
    mission->hud->currentHealth = 40.0f;
    // The revive point is set as the mission starts, so it can be read only after the wake and a
    // step.
    startMarker = mission->checkpoints->resetPoint->transform().position();
  }

  // A path that finds nothing counts as inactive, so EXPECT_FALSE holds for a missing object too.
  // The state is taken through the parents: a panel under a hidden parent is not active.
  bool active(std::string_view path) {
    engine::GameObject* object = world.find(path);
    return object && object->activeInHierarchy();
  }
  std::string reason() {
    return world.find("Canvas/Hud/Results/Panel/Fail/Reason")->getComponent<engine::Text>()->text();
  }

  // The order of the members matters: they are destroyed from the last to the first, so the
  // mission and the ads parts go while the server and the world they use still stand.
  engine::testkit::World world;
  LoopbackServer server{LoopbackServer::status(200, "OK")};
  // Optional because both are built in the constructor's body, after the state has been reset and
  // the probe set up.
  std::optional<mwtest::AdsParts> ads;
  std::optional<mwtest::MissionScene> mission;
  glm::vec3 startMarker{0.0f};
};

// ... played until its clock runs out: the revive offer is on screen.
class LostMission : public AdsMission {
 public:
  explicit LostMission(bool soundOn = true) : AdsMission(soundOn) {
    // The 3 s clock runs out well within the limit of 4 s; the extra step gives the offer a frame
    // to appear.
    EXPECT_TRUE(world.runUntil([] { return MConstants::isGameOver; }, 4.0));
    world.step();
  }
};

// The results open with the notice of an advertisement, and a second later the panel.
void waitForResultsPanel(engine::testkit::World& world) {
  EXPECT_TRUE(world.find("Canvas/Hud/Results/ViewAd")->activeInHierarchy());
  EXPECT_FALSE(world.find("Canvas/Hud/Results/Panel")->activeInHierarchy());
  // A tenth more than the second, to leave room for a late frame.
  world.runFor(1.1);
  EXPECT_FALSE(world.find("Canvas/Hud/Results/ViewAd")->activeInHierarchy());
  EXPECT_TRUE(world.find("Canvas/Hud/Results/Panel")->activeInHierarchy());
}

TEST(ReviveMenuManagerTest, ALossWithAVideoLoadedOffersTheReviveWithTheGameStoodStill) {
  LostMission m;
  EXPECT_TRUE(m.active("Canvas/Hud/Revive"));
  EXPECT_FALSE(m.active("Canvas/Hud/Results"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1e-10f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  const float driven = m.mission->timer->time;
  m.world.runFor(2.0);
  // Exact equality holds although the scale is not zero: two seconds at 1e-10 add 2e-10 s, far too
  // little to change a float of about 3.
  EXPECT_EQ(m.mission->timer->time, driven);
  EXPECT_TRUE(m.active("Canvas/Hud/Revive"));
}

TEST(ReviveMenuManagerTest, AWinNeverOffersTheRevive) {
  AdsMission m;
  m.mission->hud->GameComplete();
  // The wait also outlasts the mission's own 3 s clock, so an offer caused by the clock running on
  // after the win could show up here.
  m.world.runFor(3.6);
  EXPECT_FALSE(m.active("Canvas/Hud/Revive"));
  ASSERT_TRUE(m.active("Canvas/Hud/Results"));
  waitForResultsPanel(m.world);
  EXPECT_TRUE(m.active("Canvas/Hud/Results/Panel/Win"));
  // The interstitial of the results, the video one while it is loaded.
  EXPECT_EQ(mwtest::count(mwtest::network().calls(), "show interstitial gp-video"), 1);
}

TEST(ReviveMenuManagerTest, AWatchedVideoPutsTheVehicleBackWithTheFullClockAndThePlayersSound) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    LostMission m(soundOn);
    engine::Transform& vehicle = m.mission->player()->transform();
    // Far from the start, so that standing at the marker afterwards can only come from the revive.
    // The flag below is raised for the same reason, to see it cleared.
    vehicle.setPosition({30.0f, 0.5f, 30.0f});
    MConstants::setGoosText = true;

    m.world.click("Canvas/Hud/Revive/Yes");
    EXPECT_TRUE(AdsManager::isRevive);
    EXPECT_FALSE(m.active("Canvas/Hud/Revive"));
    ASSERT_TRUE(mwtest::network().showing());
    // The video stays on until the test ends it: true ends it with the reward, false without.
    mwtest::network().finishShow(true);
    // The reward reaches the game while the world is pumped, so the test waits for the flag to
    // fall.
    ASSERT_TRUE(mwtest::pumpUntil(m.world, [] { return !MConstants::isGameOver; }));

    // The vehicle is set down 0.2 above the marker, the same lift that ResetCar gives it.
    EXPECT_NEAR(glm::distance(vehicle.position(), m.startMarker + glm::vec3(0, 0.2f, 0)), 0.0f,
                1e-4f);
    EXPECT_FALSE(AdsManager::isRevive);
    EXPECT_FALSE(MConstants::isTimeOver);
    EXPECT_FALSE(MConstants::setGoosText);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), soundOn ? 1.0f : 0.0f);
    EXPECT_FALSE(m.active("Canvas/Hud/Results"));
    EXPECT_FLOAT_EQ(m.mission->hud->currentHealth, 40.0f);  // not restored
    m.world.runFor(0.1);
    EXPECT_EQ(m.mission->timerLabel->text(), "00 : 02");  // the full 3 s again, counting down
  }
}

TEST(ReviveMenuManagerTest, DecliningShowsTheResultsWithTheReasonAndThePlayersSound) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    LostMission m(soundOn);
    m.world.click("Canvas/Hud/Revive/No");
    EXPECT_FALSE(m.active("Canvas/Hud/Revive"));
    waitForResultsPanel(m.world);
    EXPECT_TRUE(m.active("Canvas/Hud/Results/Panel/Fail"));
    EXPECT_EQ(m.reason(), "Time Over");
    EXPECT_TRUE(MConstants::isGameOver);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), soundOn ? 1.0f : 0.0f);
  }
}

TEST(ReviveMenuManagerTest, AVideoClosedBeforeItsRewardGoesOnAsADeclinedRevive) {
  LostMission m;
  m.world.click("Canvas/Hud/Revive/Yes");
  ASSERT_TRUE(mwtest::network().showing());
  mwtest::network().finishShow(false);
  ASSERT_TRUE(mwtest::pumpUntil(m.world, [&] { return m.active("Canvas/Hud/Results"); }));
  EXPECT_EQ(m.reason(), "Time Over");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(MConstants::isGameOver);
  // A later video is not taken for a revive.
  EXPECT_FALSE(AdsManager::isRevive);
}

TEST(ReviveMenuManagerTest, AVideoGoneByTheTimeOfTheTapGoesOnAsADeclinedRevive) {
  LostMission m;
  // Cleared only after the offer is up, so Yes finds no video to show and has to open the results
  // within the click itself.
  m.ads->adapter.isAdmobRewardedAdLoaded = false;  // its reload failed meanwhile
  m.world.click("Canvas/Hud/Revive/Yes");
  EXPECT_FALSE(mwtest::network().showing());
  EXPECT_TRUE(m.active("Canvas/Hud/Results"));
  EXPECT_FALSE(m.active("Canvas/Hud/Revive"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(AdsManager::isRevive);
}

}  // namespace
