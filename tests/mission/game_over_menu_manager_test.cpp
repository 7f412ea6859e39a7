/*
 * Checks what the game-over screen does once a mission's outcome is known: rewards, career
 * progress, saving, analytics, the loss reason, the skip offer, the rating prompt and the ways
 * out. Most tests build a HudFixture for a level and mode, adjust the player record, step the
 * world once, set the MConstants outcome flags and call GameOver(). They then read the panel
 * objects by path, the record in memory and, where saving matters, the file decoded from disk. The
 * exit and skip tests go on to click buttons and run the world until the next scene is active. The
 * clock formatter is tested on its own, without a scene.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "mission/hud_scene.h"
#include "platform/device/application.h"
#include "state/SaveCodec.h"

using game::GAME_MODES;
using game::GameOverMenuManager;
using game::MConstants;
using game::PlayerDataSerializeable;
using mission_test::HudFixture;

namespace {

// Reads back the whole file in binary mode and decodes it, so comparisons are made with what
// really reached the disk and not with the record in memory.
PlayerDataSerializeable savedRecord(const engine::testkit::World& world) {
  std::ifstream in(world.dataDir() / "GameState.Gd", std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  return game::decodeSave(bytes);
}

// One finished mission: the career before it, the outcome, and the career, prompt and coins
// expected after it. Both level numbers belong to the career of the row's mode.
struct CareerCase {
  const char* name;
  GAME_MODES mode;
  int level;
  int lastUnlocked;  // of the mode's career
  int selected;
  bool rateDone;
  bool win;
  int expectedLast;
  int expectedSelected;
  bool ratePrompt;
  int coinsMin, coinsMax;  // [min, max)
};

TEST(GameOverMenuManagerTest, TheResultsPayMoveTheCareerOnAndSave) {
  // Winning the highest unlocked level moves both numbers on, so 5 and 5 become 6 and 6. Winning
  // level 2 with 5 unlocked leaves the unlock at 5 and only moves the selection to 3. A win on
  // level 30 still unlocks 31 but brings no rating prompt. For the loss, the coin range [0, 1)
  // means exactly zero.
  const CareerCase cases[] = {
      {"first win of level 5", GAME_MODES::LEVEL, 5, 5, 5, false, true, 6, 6, true, 2200, 2500},
      {"rated already", GAME_MODES::LEVEL, 5, 5, 5, true, true, 6, 6, false, 2200, 2500},
      {"an earlier level again", GAME_MODES::LEVEL, 2, 5, 2, false, true, 5, 3, false, 800, 1000},
      {"first win in the snow", GAME_MODES::SNOW, 8, 8, 8, false, true, 9, 9, true, 3000, 4000},
      {"level 11", GAME_MODES::LEVEL, 11, 11, 11, false, true, 12, 12, true, 8000, 10000},
      {"the last level", GAME_MODES::LEVEL, 30, 30, 30, false, true, 31, 31, false, 15000, 20000},
      {"a loss", GAME_MODES::LEVEL, 5, 5, 5, false, false, 5, 5, false, 0, 1},
      {"a win in free driving", GAME_MODES::FREE, 5, 5, 5, false, true, 5, 5, false, 2200, 2500},
  };
  for (const CareerCase& c : cases) {
    SCOPED_TRACE(c.name);
    HudFixture f(c.level, c.mode);
    PlayerDataSerializeable& record = f.record();
    // References into the live record, so they show what GameOver() changes and one set of checks
    // serves both careers. Free driving uses the normal career's fields, which must stay as they
    // are.
    int& last = c.mode == GAME_MODES::SNOW ? record.LastUnlockedSnowMode : record.LastUnlockedLevel;
    int& selected =
        c.mode == GAME_MODES::SNOW ? record.currentSelectLevelsnow : record.currentSelectLevel;
    last = c.lastUnlocked;
    selected = c.selected;
    record.isRateUSDone = c.rateDone;
    // Copied after the row's values are in place, so that every difference measured below comes
    // from the mission's end and not from the setup.
    const PlayerDataSerializeable before = record;
    f.world.step();

    // Set after the first step, so that start-up code run in that step cannot overwrite the
    // outcome.
    MConstants::isPlayerWin = c.win;
    f.hud().GameOver();

    EXPECT_EQ(last, c.expectedLast);
    EXPECT_EQ(selected, c.expectedSelected);
    // The other career is left alone.
    if (c.mode == GAME_MODES::SNOW) {
      EXPECT_EQ(record.LastUnlockedLevel, before.LastUnlockedLevel);
      EXPECT_EQ(record.currentSelectLevel, before.currentSelectLevel);
    } else {
      EXPECT_EQ(record.LastUnlockedSnowMode, before.LastUnlockedSnowMode);
      EXPECT_EQ(record.currentSelectLevelsnow, before.currentSelectLevelsnow);
    }
    EXPECT_EQ(f.active("Canvas/Hud/Results/Panel/RateUs"), c.ratePrompt);
    EXPECT_EQ(f.active("Canvas/Hud/Results/Panel/Win"), c.win);
    EXPECT_EQ(f.active("Canvas/Hud/Results/Panel/Fail"), !c.win);
    const int coins = record.PlayerGold - before.PlayerGold;
    EXPECT_GE(coins, c.coinsMin);
    EXPECT_LT(coins, c.coinsMax);
    // The labels show the coins earned by this mission, not the player's new total.
    EXPECT_EQ(f.text("Canvas/Hud/Results/Panel/Gold"), std::to_string(coins));
    EXPECT_EQ(f.text("Canvas/Hud/Results/Panel/FreeGold"), std::to_string(coins));
    // Cash and experience are paid in these ranges for every row, the loss and free driving
    // included; only coins depend on the outcome and level.
    const int cash = record.PlayerCash - before.PlayerCash;
    EXPECT_GE(cash, 500);
    EXPECT_LT(cash, 1000);
    const int experience = record.xpoints - before.xpoints;
    EXPECT_GE(experience, 200);
    EXPECT_LT(experience, 300);
    // Comparing whole records means the save has to come after the last reward and unlock. A field
    // changed after writing would make the two differ.
    EXPECT_EQ(savedRecord(f.world), record);
    EXPECT_TRUE(f.active("Canvas/Hud/Results/Panel"));
    EXPECT_FALSE(f.hud().Audio->enabled());
  }
}

TEST(GameOverMenuManagerTest, TheResultsReportTheOutcome) {
  for (bool win : {true, false}) {
    HudFixture f(4);
    f.world.step();
    MConstants::isPlayerWin = win;
    f.hud().GameOver();
    auto events = engine::Analytics::eventsNamed(win ? "level_complete" : "level_fail");
    // Exactly one event is expected, and the assertion also guards the indexing below.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(*events[0].parameter("level_index"), "4");
    EXPECT_EQ(*events[0].parameter("WinOrLoose"), win ? "Won" : "Lost");
    EXPECT_EQ(f.results().winOrLose, win ? "Won" : "Lost");
  }
}

// The flags raised before the mission ends, and the label text expected from them.
struct ReasonCase {
  const char* name;
  bool timeOver, droppedGoods, fellDown;
  const char* text;
};

TEST(GameOverMenuManagerTest, ALossShowsItsFirstReason) {
  // The reasons rank as time over, dropped goods, fell down. The first row raises all three flags
  // and the second drops the top one, so each step of the ranking is tested against lower reasons
  // that are also set.
  const ReasonCase cases[] = {
      {"time over beats dropped goods", true, true, true, "Time Over"},
      {"dropped goods", false, true, true, "You Dropped Goods"},
      {"fell down", false, false, true, "You Fall Down"},
      {"no reason keeps the label", false, false, false, "earlier text"},
  };
  for (const ReasonCase& c : cases) {
    SCOPED_TRACE(c.name);
    HudFixture f;
    // Seeds the label so that the last row can tell an untouched label from one that was cleared.
    f.world.find("Canvas/Hud/Results/Panel/Fail/Reason")
        ->getComponent<engine::Text>()
        ->setText("earlier text");
    f.world.step();
    MConstants::isTimeOver = c.timeOver;
    // Both cargo flags are raised together, as they are after a real cargo failure.
    MConstants::setGoosText = c.droppedGoods;
    MConstants::Dropgoods = c.droppedGoods;
    MConstants::falldown = c.fellDown;
    f.hud().GameOver();
    EXPECT_EQ(f.text("Canvas/Hud/Results/Panel/Fail/Reason"), c.text);
    // Only the reason shown is used up.
    const std::string shown = c.text;
    // Time over ranks first, so whenever it was set it was also shown and cleared. With all three
    // flags up, isTimeOver ends false while Dropgoods and falldown stay true; in the second row
    // Dropgoods is cleared and falldown stays.
    EXPECT_EQ(MConstants::isTimeOver, false);
    EXPECT_EQ(MConstants::Dropgoods, c.droppedGoods && shown != "You Dropped Goods");
    EXPECT_EQ(MConstants::falldown, c.fellDown && shown != "You Fall Down");
  }
}

// Free driving differs from a career loss in three ways: it pays 20 to 49 coins instead of none,
// it empties the reason label and leaves the flag raised, and it sends no level_fail event.
TEST(GameOverMenuManagerTest, AFreeDrivingLossPaysALittleAndGivesNoReason) {
  HudFixture f(3, GAME_MODES::FREE);
  f.world.step();
  const int gold = f.record().PlayerGold;
  MConstants::isTimeOver = true;
  f.hud().GameOver();
  const int coins = f.record().PlayerGold - gold;
  EXPECT_GE(coins, 20);
  EXPECT_LT(coins, 50);
  EXPECT_EQ(f.text("Canvas/Hud/Results/Panel/Fail/Reason"), "");
  EXPECT_TRUE(MConstants::isTimeOver);
  EXPECT_TRUE(engine::Analytics::eventsNamed("level_fail").empty());
}

// The skip offer depends on the mode, the gold held, the level just played compared with the
// unlocks of both careers, and the outcome.
struct SkipCase {
  const char* name;
  GAME_MODES mode;
  int gold;
  int level;
  int lastLevel, lastSnow;
  bool win;
  bool offered;
};

TEST(GameOverMenuManagerTest, TheSkipIsOfferedOnlyForTheCurrentCareersHighestLostLevel) {
  // The offer needs a loss, at least 4000 coins and a level equal to the last one unlocked in the
  // career being played. A career loss pays no coins, so 3999 stays just short of the price. The
  // two snow rows share the unlocks 7 and 3: level 3 gets the offer and level 7 does not, since 7
  // is the other career's number.
  const SkipCase cases[] = {
      {"highest level lost with 4000", GAME_MODES::LEVEL, 4000, 5, 5, 1, false, true},
      {"3999 coins", GAME_MODES::LEVEL, 3999, 5, 5, 1, false, false},
      {"an earlier level", GAME_MODES::LEVEL, 9000, 4, 5, 1, false, false},
      {"a win", GAME_MODES::LEVEL, 9000, 5, 5, 1, true, false},
      {"free driving", GAME_MODES::FREE, 9000, 5, 5, 5, false, false},
      {"snow against its own career", GAME_MODES::SNOW, 4000, 3, 7, 3, false, true},
      {"snow not against the other career", GAME_MODES::SNOW, 4000, 7, 7, 3, false, false},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.name);
    HudFixture f(c.level, c.mode);
    f.record().PlayerGold = c.gold;
    f.record().LastUnlockedLevel = c.lastLevel;
    f.record().LastUnlockedSnowMode = c.lastSnow;
    f.world.step();
    MConstants::isPlayerWin = c.win;
    f.hud().GameOver();
    EXPECT_EQ(f.active("Canvas/Hud/Results/Panel/SkipButton"), c.offered);
  }
}

// Pointers to members pick the career's two fields, so one test body covers both modes.
struct SkipTakenCase {
  GAME_MODES mode;
  int PlayerDataSerializeable::*last;
  int PlayerDataSerializeable::*selected;
};

TEST(GameOverMenuManagerTest, TakingTheSkipPaysUnlocksSavesAndLeavesAtNormalSpeed) {
  for (SkipTakenCase c :
       {SkipTakenCase{GAME_MODES::LEVEL, &PlayerDataSerializeable::LastUnlockedLevel,
                      &PlayerDataSerializeable::currentSelectLevel},
        SkipTakenCase{GAME_MODES::SNOW, &PlayerDataSerializeable::LastUnlockedSnowMode,
                      &PlayerDataSerializeable::currentSelectLevelsnow}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    HudFixture f(5, c.mode);
    mission_test::registerScenes();
    PlayerDataSerializeable& record = f.record();
    // One purchase at 4000 leaves 1000, while the level equals the last unlocked one so that the
    // skip is on offer.
    record.PlayerGold = 5000;
    record.*c.last = 5;
    record.*c.selected = 5;
    f.world.step();
    f.hud().GameOver();
    f.world.step();

    // Both values are put in a state that leaving has to undo: a running game at half speed.
    // Without this the two checks below could pass with nothing reset.
    MConstants::startgame = true;
    engine::Time::setTimeScale(0.5f);
    f.world.click("Canvas/Hud/Results/Panel/SkipButton");
    EXPECT_TRUE(f.active("Canvas/Hud/Results/Panel/Skip"));
    f.world.click("Canvas/Hud/Results/Panel/Skip/Yes");
    // The load has not happened yet, so the button can still be reached. The second tap must
    // change nothing: gold stays at 1000 and the unlock at 6 instead of 7.
    f.world.click("Canvas/Hud/Results/Panel/Skip/Yes");  // a second tap before the load

    EXPECT_EQ(record.PlayerGold, 1000);
    EXPECT_EQ(record.*c.last, 6);
    EXPECT_EQ(record.*c.selected, 6);
    EXPECT_EQ(MConstants::CurrentLevelNumber, 6);
    EXPECT_EQ(savedRecord(f.world), record);
    EXPECT_TRUE(f.active("Canvas/Hud/Loading"));
    EXPECT_FALSE(MConstants::startgame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(f.world.runUntil(
        [] { return engine::SceneManager::activeScene().name() == MConstants::MenuScene; }, 1));
  }
}

// One button on the results panel, and the scene, level number and analytics event it should lead
// to. A null event means that none may be sent.
struct ExitCase {
  const char* name;
  const char* button;
  GAME_MODES mode;
  int level;
  const std::string* scene;
  int expectedLevel;
  const char* event;
};

TEST(GameOverMenuManagerTest, TheExitsLoadTheirSceneAtNormalSpeed) {
  // The cases hold pointers to these strings, so they must be declared first and outlive the
  // table.
  const std::string menu = MConstants::MenuScene;
  const std::string env1 = "Offroad_Jeep_Env", env2 = "Offroad_Jeep_Env_Snow",
                    env3 = "Offroad_Jeep_Env_Autumn";
  // Retry keeps the level number, and Next adds one before the scene is chosen: from level 4 it
  // goes to 5, which plays in another environment. After level 30 there is no next mission, so
  // Next goes to the menu, keeps 30 and sends no event.
  const ExitCase cases[] = {
      {"retry level 4", "Retry", GAME_MODES::LEVEL, 4, &env1, 4, "level_start_L"},
      {"retry in the snow", "Retry", GAME_MODES::SNOW, 5, &env2, 5, "level_start_snow"},
      {"retry free driving", "Retry", GAME_MODES::FREE, 3, &env3, 3, "level_start"},
      {"next after 4", "Next", GAME_MODES::LEVEL, 4, &env2, 5, "level_start_L"},
      {"next after the last", "Next", GAME_MODES::LEVEL, 30, &menu, 30, nullptr},
      {"back to the menus", "Continue", GAME_MODES::LEVEL, 4, &menu, 4, "GameOverExit"},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    HudFixture f(c.level, c.mode);
    mission_test::registerScenes();
    f.world.step();
    MConstants::isPlayerWin = true;
    f.hud().GameOver();
    f.world.step();
    MConstants::startgame = true;
    engine::Time::setTimeScale(0.5f);
    // Counted after GameOver(), so that its own result events are not taken for the button's.
    const std::size_t eventsBefore = f.world.analyticsEvents().size();

    f.world.click(std::string("Canvas/Hud/Results/Panel/") + c.button);

    EXPECT_TRUE(f.active("Canvas/Hud/Loading"));
    EXPECT_FALSE(MConstants::startgame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(MConstants::CurrentLevelNumber, c.expectedLevel);
    const auto& events = f.world.analyticsEvents();
    // The size must match exactly, which catches an extra event as well as a missing one, and
    // makes back() below valid whenever an event is expected.
    ASSERT_EQ(events.size(), eventsBefore + (c.event ? 1 : 0));
    if (c.event) {
      EXPECT_EQ(events.back().name, c.event);
    }
    // In the background: the mission scene stays for this frame.
    f.world.step();
    EXPECT_EQ(engine::SceneManager::activeScene().name(), "test");
    EXPECT_TRUE(f.world.runUntil(
        [&] { return engine::SceneManager::activeScene().name() == *c.scene; }, 1));
  }
}

TEST(GameOverMenuManagerTest, TheRatingPromptRemembersItsAnswerForTheNextSave) {
  // What each button does: whether the answer counts as final, and whether it opens the rating
  // page. Close is neither, so the prompt may come back after a later win.
  struct Case {
    const char* button;
    bool done;
    bool opened;
  };
  for (Case c :
       {Case{"Rate", true, true}, Case{"Never", true, false}, Case{"Close", false, false}}) {
    SCOPED_TRACE(c.button);
    HudFixture f(5);
    // Level 5 has to be the highest unlocked level, because a win on an earlier one does not bring
    // up the prompt.
    f.record().LastUnlockedLevel = 5;
    f.record().currentSelectLevel = 5;
    f.world.step();
    MConstants::isPlayerWin = true;
    f.hud().GameOver();
    ASSERT_TRUE(f.active("Canvas/Hud/Results/Panel/RateUs"));

    f.world.click(std::string("Canvas/Hud/Results/Panel/RateUs/") + c.button);

    EXPECT_FALSE(f.active("Canvas/Hud/Results/Panel/RateUs"));
    EXPECT_EQ(f.record().isRateUSDone, c.done);
    // GameOver() wrote the file before the prompt was answered. The answer changes only the record
    // in memory and reaches the disk with the next save.
    EXPECT_FALSE(savedRecord(f.world).isRateUSDone);
    const auto& urls = engine::Application::openedUrls();
    EXPECT_EQ(!urls.empty() && urls.back() == MConstants::RATE_US(), c.opened);
  }
}

TEST(GameOverMenuManagerTest, AnUnwritableSaveStillOpensTheResults) {
  HudFixture f(5);
  f.world.step();
  const int gold = f.record().PlayerGold;
  // A directory with the save's name makes opening the file for writing fail. The file has to go
  // first, because a directory cannot be created over it.
  std::filesystem::remove(f.world.dataDir() / "GameState.Gd");
  std::filesystem::create_directory(f.world.dataDir() / "GameState.Gd");
  MConstants::isPlayerWin = true;
  f.hud().GameOver();
  EXPECT_TRUE(f.active("Canvas/Hud/Results/Panel/Win"));
  // The reward stays in memory although it could not be written, and the failure is only logged.
  EXPECT_GT(f.record().PlayerGold, gold);
  EXPECT_TRUE(f.world.logContains("progress not saved"));
}

// A time in seconds, a format string, and the exact text expected.
struct ClockCase {
  float seconds;
  const char* format;
  const char* text;
};

TEST(GameOverMenuManagerTest, FloatToTimeFormatsEveryClockFormat) {
  // Formats without a colon drop the minutes and put a colon before the fraction: 3723.456 s is 62
  // minutes and 3 seconds, so "00.0" gives "03:4". Formats with a colon keep all the minutes, with
  // no hours, giving "62:03". Extra digits are cut and not rounded, so .456 becomes 45 in
  // hundredths. An unknown format returns "error".
  const ClockCase cases[] = {
      {75.25f, "0:00.00", "1:15.25"},
      {5.3f, "00.0", "05:3"},
      {1.0f, "x", "error"},
      {5.3f, "#0.0", "5:3"},
      {3723.456f, "00.0", "03:4"},
      {3723.456f, "#0.0", "3:4"},
      {3723.456f, "00.00", "03:45"},
      {3723.456f, "00.000", "03:456"},
      {5.3f, "#00.000", "05:300"},
      {3723.456f, "#0:00", "62:03"},
      {5.3f, "#0:00", "0:05"},
      {5.3f, "#00:00", "00:05"},
      {3723.456f, "0:00.0", "62:03.4"},
      {5.3f, "#0:00.0", "0:05.3"},
      {61.05f, "#0:00.00", "1:01.05"},
      {3723.456f, "0:00.000", "62:03.456"},
      {0.5f, "#0:00.000", "0:00.500"},
      {3723.456f, "#0:00.00", "62:03.45"},
  };
  for (const ClockCase& c : cases) {
    EXPECT_EQ(GameOverMenuManager::FloatToTime(c.seconds, c.format), c.text)
        << c.seconds << " " << c.format;
  }
}

}  // namespace
