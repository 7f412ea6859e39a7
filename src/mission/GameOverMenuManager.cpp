/*
 * Settles a finished mission as soon as the screen is enabled: it draws a reward, lets the outcome
 * adjust the coins, moves the career on, then pays and saves. The outcome comes from flags in
 * MConstants that the mission set beforehand. Without a PlayerDataController the result is still
 * shown, but nothing is paid or saved. The exit buttons go through leaveMission before they load a
 * scene. FloatToTime stands apart and uses only the format table.
 */
#include "mission/GameOverMenuManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <map>

#include "menus/MainMenuManager.h"
#include "mission/HudMenuManager.h"
#include "mission/SceneObjects.h"
#include "monetization/AdsManager.h"
#include "monetization/EngineAnalyticsScript.h"
#include "platform/device/application.h"
#include "platform/media/audio_source.h"
#include "platform/ui/text.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace game {
namespace {

// How long the advertisement notice stays up before ShowAd runs.
constexpr float kAdNoticeSeconds = 1.0f;

// Rows must rise by upToLevel, because the first one that fits is used: level 3 draws 800 to 999
// coins, level 4 draws 2200 to 2499.
struct CoinRange {
  int upToLevel;
  int min;
  int maxExclusive;
};

// The deeper into the career, the bigger the purse.
constexpr std::array<CoinRange, 5> kWinCoins{{
    {3, 800, 1000},
    {6, 2200, 2500},
    {9, 3000, 4000},
    {12, 8000, 10000},
    {std::numeric_limits<int>::max(), 15000, 20000},
}};

int winCoins(int level) {
  for (const CoinRange& range : kWinCoins) {
    if (level <= range.upToLevel) return engine::Random::range(range.min, range.maxExclusive);
  }
  // Not reached while the last row's bound is the largest int, which fits whatever level is
  // passed.
  return 0;
}

// The other modes keep no career progress, so advancing and skipping test this first.
bool isCareer(GAME_MODES mode) { return mode == GAME_MODES::LEVEL || mode == GAME_MODES::SNOW; }

// The current career's place in the record: LEVEL and SNOW keep their own.
struct Career {
  // These refer into the player record itself, so a write here changes what the next save stores,
  // and a Career must not outlive its record.
  std::int32_t& selected;
  std::int32_t& lastUnlocked;
};

// Modes other than SNOW get the LEVEL fields, so callers check isCareer before they write through
// the result.
Career careerOf(PlayerDataSerializeable& record, GAME_MODES mode) {
  if (mode == GAME_MODES::SNOW) return {record.currentSelectLevelsnow, record.LastUnlockedSnowMode};
  return {record.currentSelectLevel, record.LastUnlockedLevel};
}

// Values other than 1 and 2 fall back to the first environment.
const std::string& environmentScene(int env) {
  if (env == 1) return MConstants::Env_2;
  if (env == 2) return MConstants::Env_3;
  return MConstants::Env_1;
}

// Without an analytics object the event is dropped, so callers need no check of their own.
void sendEvent(const char* name, const std::map<std::string, EventValue>& parameters = {}) {
  if (EngineAnalyticsScript::instance) {
    EngineAnalyticsScript::instance->AddEngineEvent(name, parameters);
  }
}

// A disk that refuses the file must not cost the player the results screen: the record
// stays in memory and reaches the file with the next save.
void saveProgress() {
  try {
    PlayerDataController::Instance->Save();
  } catch (const std::exception& error) {
    engine::Debug::logWarning(std::string("GameOverMenuManager: progress not saved (") +
                              error.what() + "); kept for the next save");
  }
}

// The clock formats: the output pattern, and which parts of the duration fill its
// placeholders {0}, {1}, {2}.
enum Part { Minutes, Seconds, Tenths, Hundredths, Thousandths };

// The name is the key a caller passes. A format with two parts leaves the third at Minutes, which
// has no effect as its pattern holds no {2}.
struct ClockFormat {
  std::string_view name;
  std::string_view pattern;
  std::array<Part, 3> parts;
};

constexpr std::array<ClockFormat, 13> kClockFormats{{
    {"00.0", "{0:00}:{1:0}", {Seconds, Tenths}},
    {"#0.0", "{0:#0}:{1:0}", {Seconds, Tenths}},
    {"00.00", "{0:00}:{1:00}", {Seconds, Hundredths}},
    {"00.000", "{0:00}:{1:000}", {Seconds, Thousandths}},
    {"#00.000", "{0:#00}:{1:000}", {Seconds, Thousandths}},
    {"#0:00", "{0:#0}:{1:00}", {Minutes, Seconds}},
    {"#00:00", "{0:#00}:{1:00}", {Minutes, Seconds}},
    {"0:00.0", "{0:0}:{1:00}.{2:0}", {Minutes, Seconds, Tenths}},
    {"#0:00.0", "{0:#0}:{1:00}.{2:0}", {Minutes, Seconds, Tenths}},
    {"0:00.00", "{0:0}:{1:00}.{2:00}", {Minutes, Seconds, Hundredths}},
    {"#0:00.00", "{0:#0}:{1:00}.{2:00}", {Minutes, Seconds, Hundredths}},
    {"0:00.000", "{0:0}:{1:00}.{2:000}", {Minutes, Seconds, Thousandths}},
    {"#0:00.000", "{0:#0}:{1:00}.{2:000}", {Minutes, Seconds, Thousandths}},
}};

// In single precision, as the game's clocks count: 61.05 s shows .05, not .04.
std::array<float, 5> clockParts(float t) {
  // The order must follow Part, whose values index this array. 75.25 s gives 1, 15, 2, 25 and 250:
  // each fraction is the whole fraction at its own precision, not a single digit.
  return {std::floor(t / 60.0f), std::fmod(std::floor(t), 60.0f),
          std::floor(std::fmod(t * 10.0f, 10.0f)), std::floor(std::fmod(t * 100.0f, 100.0f)),
          std::floor(std::fmod(t * 1000.0f, 1000.0f))};
}

// A whole number with at least `digits` digits ('0' placeholders; '#' ones add none).
std::string digitsOf(double value, int digits) {
  // A float has at most 39 digits before the point, so the buffer is large enough. The sign is
  // added separately to keep it out of the padding: -5 with two digits becomes -05.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%0*.0f", digits, std::fabs(value));
  return (value < 0 ? "-" : "") + std::string(buffer);
}

// Copies plain characters and replaces each placeholder. With "#0:00", 65.5 s fills {0:#0} with 1
// and {1:00} with 05, giving 1:05.
std::string fillPattern(const ClockFormat& format, const std::array<float, 5>& parts) {
  std::string out;
  std::string_view pattern = format.pattern;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '{') {
      out += pattern[i];
      continue;
    }
    const std::size_t close = pattern.find('}', i);
    // The digit pattern starts three characters after the brace, past the index and the colon, so
    // an index must be a single digit.
    const std::string_view digits = pattern.substr(i + 3, close - i - 3);
    const Part part = format.parts[static_cast<std::size_t>(pattern[i + 1] - '0')];
    const auto zeros = static_cast<int>(std::count(digits.begin(), digits.end(), '0'));
    out += digitsOf(parts[part], zeros);
    // Continues at the closing brace, which the loop's own increment then steps over.
    i = close;
  }
  return out;
}

}  // namespace

// Infinity and NaN are turned away first because they have no digits to show. The format name must
// match a table entry exactly.
std::string GameOverMenuManager::FloatToTime(float toConvert, std::string_view format) {
  if (!std::isfinite(toConvert)) return "error";
  for (const ClockFormat& clock : kClockFormats) {
    if (clock.name == format) return fillPattern(clock, clockParts(toConvert));
  }
  return "error";
}

// Pays each time it runs, so the screen should be enabled once per mission.
void GameOverMenuManager::onEnable() {
  starsCount = 0;
  const bool adFirst = AdsManager::instance && AdsManager::instance->isGamePlayAdReadyToShow();
  setActiveIfSet(ViewAdvertisment, adFirst);
  // With an advertisement ready, the menu stays hidden until ShowAd brings it up.
  GameOverMenu->setActive(!adFirst);
  if (adFirst) invoke("ShowAd", kAdNoticeSeconds, [this] { ShowAd(); });
  HudMenuManager::instance->Audio->setEnabled(false);

  Reward reward;
  reward.cash = engine::Random::range(500, 1000);
  reward.coins = engine::Random::range(100, 150);
  reward.experience = engine::Random::range(200, 300);
  // Must come before the texts are set, because it replaces the coins drawn above.
  showOutcome(reward);
  goldReward->setText(std::to_string(reward.coins));
  freeMode->setText(std::to_string(reward.coins));

  if (!PlayerDataController::Instance) return;
  // Comes before payAndSave so that one save holds both the career step and the pay.
  advanceCareer();
  setActiveIfSet(skipButton, skipOffered());
  payAndSave(reward);
  if (AdsManager::instance) AdsManager::instance->RemoveBanner();
}

// Changes only the coins in the caller's reward; cash and experience stay as drawn, for a win and
// a loss alike.
void GameOverMenuManager::showOutcome(Reward& reward) {
  if (!MConstants::isPlayerWin) {
    showLoss(reward);
    return;
  }
  setActiveIfSet(FailUI, false);
  setActiveIfSet(WinUI, true);
  reward.coins = engine::Random::range(100, 150);
  reward.coins = winCoins(MConstants::CurrentLevelNumber);
  winOrLose = "Won";
  sendEvent("level_complete",
            {{"level_index", MConstants::CurrentLevelNumber}, {"WinOrLoose", winOrLose}});
}

void GameOverMenuManager::showLoss(Reward& reward) {
  setActiveIfSet(FailUI, true);
  setActiveIfSet(WinUI, false);
  winOrLose = "Lost";
  // Free driving pays 20 to 49 coins and returns before the fail reason and the level_fail event.
  if (MConstants::CurrentGameMode == GAME_MODES::FREE) {
    reward.coins = engine::Random::range(20, 50);
    return;
  }
  // The first flag that is set gives the reason, so running out of time outranks dropped goods,
  // and those outrank a fall. With none set, the text stays as it was.
  if (MConstants::isTimeOver) {
    ReasonFail->setText("Time Over");
    MConstants::isTimeOver = false;
  } else if (MConstants::setGoosText) {
    // This flag is not cleared here; GoodsCopntroller::start clears it for the next mission.
    ReasonFail->setText("You Dropped Goods");
    MConstants::Dropgoods = false;
  } else if (MConstants::falldown) {
    ReasonFail->setText("You Fall Down");
    MConstants::falldown = false;
  }
  reward.coins = 0;
  sendEvent("level_fail",
            {{"level_index", MConstants::CurrentLevelNumber}, {"WinOrLoose", winOrLose}});
}

// Needs a PlayerDataController, which onEnable has checked.
void GameOverMenuManager::advanceCareer() {
  if (!isCareer(MConstants::CurrentGameMode)) return;
  PlayerDataSerializeable& record = PlayerDataController::Instance->playerData;
  Career career = careerOf(record, MConstants::CurrentGameMode);
  // Taken before the selection moves, so it is one below the level just played, if that was the
  // selected one.
  lastLevel = career.selected - 1;
  if (!MConstants::isPlayerWin) return;
  // Must be read before lastUnlocked changes. Winning level 5 with 5 as the last unlocked moves
  // both numbers from 5 to 6, and 6 divides by 3, so the rating request appears unless it is done.
  // Winning an older level moves only the selection.
  const bool firstWin = career.lastUnlocked == MConstants::CurrentLevelNumber;
  career.selected += 1;
  if (!firstWin) return;
  career.lastUnlocked += 1;
  if (!record.isRateUSDone && career.selected % 3 == 0) setActiveIfSet(RateUsUI, true);
}

// Only a career level can be skipped, and only the current career's highest one.
bool GameOverMenuManager::skipOffered() const {
  if (MConstants::isPlayerWin || !isCareer(MConstants::CurrentGameMode)) return false;
  PlayerDataSerializeable& record = PlayerDataController::Instance->playerData;
  // A balance of exactly the price is enough.
  return record.PlayerGold >= kSkipLevelPrice &&
         careerOf(record, MConstants::CurrentGameMode).lastUnlocked ==
             MConstants::CurrentLevelNumber;
}

// Cash and experience are paid after a loss too; in a career mode only the coins are then 0.
void GameOverMenuManager::payAndSave(const Reward& reward) {
  PlayerDataSerializeable& record = PlayerDataController::Instance->playerData;
  record.PlayerGold += reward.coins;
  record.PlayerCash += reward.cash;
  record.xpoints += reward.experience;
  saveProgress();
}

void GameOverMenuManager::ShowAd() {
  // Checked again because a delay has passed since onEnable; the menu opens even if the ads object
  // has gone.
  if (AdsManager::instance) AdsManager::instance->ShowPlacementAd();
  setActiveIfSet(ViewAdvertisment, false);
  GameOverMenu->setActive(true);
}

// Leaves the level number alone, so it replays the current mission. NextLevel raises the number
// first and then relies on this for the load and the start event.
void GameOverMenuManager::Retry() {
  leaveMission();
  engine::SceneManager::loadSceneAsync(environmentScene(MConstants::GetEnv()));
  const char* event = "level_start";
  if (MConstants::CurrentGameMode == GAME_MODES::SNOW) event = "level_start_snow";
  if (MConstants::CurrentGameMode == GAME_MODES::LEVEL) event = "level_start_L";
  sendEvent(event, {{"level_index", MConstants::CurrentLevelNumber}});
}

void GameOverMenuManager::NextLevel() {
  leaveMission();
  engine::Debug::log("MConstants.CurrentLevelNumber= " +
                     std::to_string(MConstants::CurrentLevelNumber));
  // The last level has no successor, so this leads to the menus instead.
  if (MConstants::CurrentLevelNumber == MConstants::MAX_LEVELS) {
    MainMenuManager::isGoToGrage = true;
    MainMenuManager::isgotolevels = true;
    engine::SceneManager::loadSceneAsync(MConstants::MenuScene);
    return;
  }
  if (MConstants::CurrentLevelNumber < MConstants::MAX_LEVELS) MConstants::CurrentLevelNumber += 1;
  // Runs leaveMission a second time, which only sets the same values again.
  Retry();
}

void GameOverMenuManager::Continue() {
  leaveMission();
  MainMenuManager::isGoToGrage = true;
  engine::SceneManager::loadSceneAsync(MConstants::MenuScene);
  sendEvent("GameOverExit");
}

void GameOverMenuManager::skipButtonClick() { setActiveIfSet(SkipUI, true); }

void GameOverMenuManager::skipLevelNoClick() { setActiveIfSet(SkipUI, false); }

void GameOverMenuManager::skipLevelYesClick() {
  setActiveIfSet(SkipUI, false);
  // The offer closes with its first use, so a second tap before the menus load is free.
  if (!skipButton || !skipButton->activeSelf() || !PlayerDataController::Instance) return;
  skipButton->setActive(false);
  PlayerDataSerializeable& record = PlayerDataController::Instance->playerData;
  record.PlayerGold -= kSkipLevelPrice;
  if (isCareer(MConstants::CurrentGameMode)) {
    Career career = careerOf(record, MConstants::CurrentGameMode);
    // No first-win test is needed, since the offer is made only on the highest unlocked level.
    career.lastUnlocked += 1;
    career.selected += 1;
    MConstants::CurrentLevelNumber = career.selected;
  }
  // Saves the payment and the unlocked level together, before the menus load.
  saveProgress();
  leaveMission();
  MainMenuManager::isgotolevels = true;
  MainMenuManager::isGoToGrage = true;
  engine::SceneManager::loadSceneAsync(MConstants::MenuScene);
}

void GameOverMenuManager::closeRateUs() { setActiveIfSet(RateUsUI, false); }

void GameOverMenuManager::RateUSURL() {
  // Counts as answered before the page opens, so advanceCareer does not ask again.
  NeverShoRateUS();
  engine::Application::openURL(MConstants::RATE_US());
}

void GameOverMenuManager::NeverShoRateUS() {
  setActiveIfSet(RateUsUI, false);
  // Changes the record in memory only; the file gets it with a later save.
  if (PlayerDataController::Instance)
    PlayerDataController::Instance->playerData.isRateUSDone = true;
}

// The time scale is global, so it goes back to 1 before the next scene. Needs a live
// HudMenuManager with its loading object set.
void GameOverMenuManager::leaveMission() {
  HudMenuManager::instance->loading->setActive(true);
  MConstants::startgame = false;
  engine::Time::setTimeScale(1.0f);
}

}  // namespace game
