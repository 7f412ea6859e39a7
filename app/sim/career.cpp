#include "career.h"

#include <cstdio>
#include <string>
#include <vector>

#include "career_garage.h"
#include "career_hands.h"
#include "menus/MainMenuManager.h"
#include "menus/VehicleMenuManager.h"
#include "mission/FinishLineController.h"
#include "mission/GameOverMenuManager.h"
#include "mission/HudMenuManager.h"
#include "mission/LevelsManager.h"
#include "mission/Timer.h"
#include "monetization/AdsManager.h"
#include "platform/ui/text.h"
#include "runner.h"
#include "state/PlayerDataController.h"

namespace sim {
namespace {

using game::MConstants;
using game::MenuNames;

constexpr int kExitMenuFailed = 3;
constexpr int kExitNotWon = 4;
// How long past its clock a mission may take before the career gives up on it.
constexpr double kMissionSlackSeconds = 120.0;
constexpr double kLoadSeconds = 10.0;
// One revive a mission: a driver that keeps losing the same stretch does not get better.
constexpr int kRevivesPerMission = 1;
const std::string kLevels = "Canvas/EnvironmentSelection/Levels/Level";

game::PlayerDataSerializeable& record() { return game::PlayerDataController::Instance->playerData; }

std::string modeName(game::GAME_MODES mode) {
  return mode == game::GAME_MODES::SNOW   ? "SNOW"
         : mode == game::GAME_MODES::FREE ? "FREE"
                                          : "LEVEL";
}

bool videoReady() { return game::AdsManager::instance && game::AdsManager::instance->isAdReady(); }

std::string textOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : ""; }

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", s);
  return text;
}

// How one mission went, as its results screen showed it.
struct Outcome {
  bool finished = true;  // the results came within the mission's clock and its slack
  bool won = false;
  std::string result;  // "won", "won, position 1", "lost (Time Over)"
  double gameSeconds = 0.0;
  int stars = 0;
  int coins = 0, coinsGained = 0;
  int cash = 0, cashGained = 0;
};

class Career {
 public:
  Career(engine::Engine& engine, const game::content::GameContent& content, const CareerPlan& plan,
         double frameSeconds)
      : engine_(engine),
        content_(content),
        plan_(plan),
        runner_(engine, frameSeconds, content.missions, false),
        hands_(runner_) {
    runner_.setNarrating(false);
    runner_.setSteady(true);
  }

  int run();

 private:
  int lastLevel() const;
  bool toLevelList();
  bool stepTowardsLevelList();
  bool prepare(int level, bool& loading);
  int environmentToUnlock(int level) const;
  bool visitGarage(int keepCoins);
  bool garageStep(const GarageStep& step, game::VehicleMenuManager& garage);
  bool showVehicle(int vehicle, game::VehicleMenuManager& garage);
  bool watchForCoins();
  bool unlockEnvironment(int environment);
  bool startLevel(int level);
  bool waitForMission();
  Outcome playMission(const game::content::Mission& mission);
  void answerReviveOffer(int& revives);
  Outcome readResults(double startedAt, int coinsBefore, int cashBefore) const;
  bool leaveMission(int level, const Outcome& outcome);
  void report(int level, const game::content::Mission& mission, const Outcome& outcome);
  int stop(const std::string& why);
  int finish(int status);

  engine::Engine& engine_;
  const game::content::GameContent& content_;
  CareerPlan plan_;
  Runner runner_;
  CareerHands hands_;
  std::vector<std::string> notes_;  // what the career did before the mission of the line
  int played_ = 0;
  int won_ = 0;
  double gameSeconds_ = 0.0;
};

int Career::run() {
  const int last = lastLevel();
  std::printf("career %s: levels 1 to %d (the data has %zu of %d)\n", modeName(plan_.mode).c_str(),
              last, content_.missions.missions.size(), MConstants::MAX_LEVELS);
  engine_.loadSceneNow(MConstants::MenuScene);
  hands_.frame();
  for (int level = 1; level <= last; ++level) {
    const game::content::Mission& mission = *content_.missions.level(level);
    bool loading = false;
    if (!toLevelList() || !prepare(level, loading)) return stop(hands_.failure());
    if (!loading && !startLevel(level)) return stop(hands_.failure());
    if (!waitForMission()) return stop(hands_.failure());
    const Outcome outcome = playMission(mission);
    report(level, mission, outcome);
    if (level < last && !leaveMission(level, outcome)) return stop(hands_.failure());
  }
  return finish(won_ == played_ ? 0 : kExitNotWon);
}

// Levels 1 to the plan's last, as far as the data has them without a gap.
int Career::lastLevel() const {
  int last = 0;
  while (last < plan_.until && content_.missions.level(last + 1)) ++last;
  return last;
}

bool Career::toLevelList() {
  for (int step = 0; step < 4; ++step) {
    if (!stepTowardsLevelList()) return false;
    const auto& menu = game::MainMenuManager::Instance;
    if (menu->currentMenuName == MenuNames::ENVIORNMENT_SELECTION &&
        MConstants::CurrentGameMode == plan_.mode) {
      return hands_.waitFor("Canvas/EnvironmentSelection/Levels");
    }
  }
  return hands_.fail("the menus never reached the level list");
}

// One tap from the menu shown now towards the career's level list.
bool Career::stepTowardsLevelList() {
  const auto& menu = game::MainMenuManager::Instance;
  if (!hands_.runUntil([&] { return bool(menu); }, kLoadSeconds)) {
    return hands_.fail("the menu scene did not open");
  }
  switch (menu->currentMenuName) {
    case MenuNames::MAIN_MENU:
      return hands_.tap("Canvas/MainMenu/Play");
    case MenuNames::MODE_SELCT_MENU:
      return hands_.tap(plan_.mode == game::GAME_MODES::SNOW ? "Canvas/ModeSelection/Snow"
                                                             : "Canvas/ModeSelection/Career");
    case MenuNames::VEHICLE_MENU:
      return hands_.tap("Canvas/VehicleMenu/Back");
    case MenuNames::ENVIORNMENT_SELECTION:
      if (MConstants::CurrentGameMode == plan_.mode) return true;
      return hands_.tap("Canvas/EnvironmentSelection/Back");
  }
  return false;
}

// The garage, then the environment the level needs; loading is set when unlocking the
// environment started the level's scene, as the environment buttons do.
bool Career::prepare(int level, bool& loading) {
  const int environment = environmentToUnlock(level);
  const int keep =
      environment ? record().envioronmentList[static_cast<std::size_t>(environment - 1)].UnlockPrice
                  : 0;
  if (!visitGarage(keep)) return false;
  if (!environment || environmentToUnlock(level) != environment) return true;
  loading = true;
  return unlockEnvironment(environment);
}

// The level's environment when it is locked, the coins pay for it, and the scene its
// button loads holds this level: the level list's pick (the main career's selection in
// either mode) must be this level. Otherwise 0.
int Career::environmentToUnlock(int level) const {
  const int environment = content_.missions.level(level)->environment;
  const game::PlayerEnvironment& entry =
      record().envioronmentList[static_cast<std::size_t>(environment - 1)];
  const bool holdsLevel = MConstants::CurrentLevelNumber == level;
  return entry.isLocked && holdsLevel && record().PlayerGold >= entry.UnlockPrice ? environment : 0;
}

bool Career::visitGarage(int keepCoins) {
  const bool shortOfVehicle = [&] {
    for (const game::PlayerCar& car : record().CarsList) {
      if (car.isLocked) return car.UnlockPrice > record().PlayerGold - keepCoins;
    }
    return false;
  }();
  const bool video = shortOfVehicle && videoReady();
  if (nextGarageStep(record(), keepCoins).kind == GarageStep::Kind::Leave && !video) return true;
  if (!hands_.tap("Canvas/EnvironmentSelection/Levels/Garage") ||
      !hands_.waitFor("Canvas/VehicleMenu")) {
    return false;
  }
  auto* garage = engine::findObjectOfType<game::VehicleMenuManager>();
  if (video && !watchForCoins()) return false;
  for (GarageStep step = nextGarageStep(record(), keepCoins); step.kind != GarageStep::Kind::Leave;
       step = nextGarageStep(record(), keepCoins)) {
    if (!garageStep(step, *garage)) return false;
  }
  return hands_.tap("Canvas/VehicleMenu/Back") &&
         hands_.waitFor("Canvas/EnvironmentSelection/Levels");
}

bool Career::garageStep(const GarageStep& step, game::VehicleMenuManager& garage) {
  const game::PlayerCar before = record().CarsList[static_cast<std::size_t>(step.vehicle - 1)];
  const bool buy = step.kind == GarageStep::Kind::Buy;
  if (buy && !showVehicle(step.vehicle, garage)) return false;
  if (!hands_.tap(buy ? "Canvas/VehicleMenu/Buy" : "Canvas/VehicleMenu/Upgrade") ||
      !hands_.tap(buy ? "Canvas/Popups/CarUnlock/Confirm" : "Canvas/Popups/CarUpgrade/Confirm")) {
    return false;
  }
  const game::PlayerCar& after = record().CarsList[static_cast<std::size_t>(step.vehicle - 1)];
  if (after == before) {
    return hands_.fail(std::string(buy ? "buying" : "upgrading") + " vehicle " +
                       std::to_string(step.vehicle) + " in the garage changed nothing");
  }
  const std::string upgraded = "upgraded vehicle " + std::to_string(step.vehicle) + " to ";
  // Upgrades in a row are said once, with the level they reached.
  if (!buy && !notes_.empty() && notes_.back().rfind(upgraded, 0) == 0) notes_.pop_back();
  notes_.push_back(buy ? "bought vehicle " + std::to_string(step.vehicle)
                       : upgraded + std::to_string(after.UpgradeLevel));
  return true;
}

// Steps the garage's ring forward to the vehicle, a step each time the ring lets it.
bool Career::showVehicle(int vehicle, game::VehicleMenuManager& garage) {
  for (int steps = 0; garage.currentCar != vehicle; ++steps) {
    if (steps == game::VehicleMenuManager::maxCars) {
      return hands_.fail("the garage's ring never showed vehicle " + std::to_string(vehicle));
    }
    hands_.runUntil([&] { return garage.isMoveAble; });
    if (!hands_.tap("Canvas/VehicleMenu/Next")) return false;
  }
  return true;
}

// The garage's free-coins video, and the coins it grants claimed.
bool Career::watchForCoins() {
  const int before = record().PlayerGold;
  if (!hands_.tap("Canvas/VehicleMenu/FreeCoins") || !hands_.waitFor("Canvas/Popups/Congrats") ||
      !hands_.tap("Canvas/Popups/Congrats/Claim")) {
    return false;
  }
  notes_.push_back("watched a video for " + std::to_string(record().PlayerGold - before) +
                   " coins");
  return true;
}

bool Career::unlockEnvironment(int environment) {
  const std::string button = "Canvas/EnvironmentSelection/Env" + std::to_string(environment);
  if (!hands_.tap(button) || !hands_.tap("Canvas/Popups/EnvUnlock/Confirm")) return false;
  notes_.push_back("unlocked environment " + std::to_string(environment));
  return true;
}

// Taps the level's button; a level still locked is opened with the video its badge offers.
bool Career::startLevel(int level) {
  const std::string base = kLevels + std::to_string(level);
  if (CareerHands::shown(base + "/FreeLocked")) {
    if (!hands_.tap(base + "/FreeLocked")) return false;
    hands_.runUntil([&] { return !CareerHands::shown(base + "/FreeLocked"); });
    notes_.push_back("watched a video to open level " + std::to_string(level));
  }
  if (CareerHands::shown(base + "/Lock") || CareerHands::shown(base + "/FreeLocked")) {
    return hands_.fail("level " + std::to_string(level) + " stays locked in the level list");
  }
  // The main career draws its highlight over the button; the snow career swaps them.
  return hands_.tap(CareerHands::shown(base + "/Current") ? base + "/Current" : base + "/Button");
}

bool Career::waitForMission() {
  return hands_.runUntil([] { return bool(game::HudMenuManager::instance); }, kLoadSeconds) ||
         hands_.fail("the mission's scene did not open");
}

// The autopilot drives until the results show, for at most the mission's clock and a
// slack; a mission that never ends is not finished (and not won).
Outcome Career::playMission(const game::content::Mission& mission) {
  const double startedAt = engine::Time::time();
  const int coinsBefore = record().PlayerGold;
  const int cashBefore = record().PlayerCash;
  const auto frames =
      static_cast<long long>((mission.time + kMissionSlackSeconds) / runner_.frameSeconds());
  int revives = 0;
  runner_.freshAutopilot();
  runner_.setAutopilot(true);
  for (long long i = 0; i < frames; ++i) {
    runner_.frame();
    const auto& hud = game::HudMenuManager::instance;
    if (!hud) break;
    if (hud->gameOverMenu && hud->gameOverMenu->activeInHierarchy()) {
      runner_.setAutopilot(false);
      return readResults(startedAt, coinsBefore, cashBefore);
    }
    if (hud->reviveMenu && hud->reviveMenu->activeInHierarchy()) answerReviveOffer(revives);
  }
  runner_.setAutopilot(false);
  Outcome outcome{.finished = false, .result = "not finished"};
  outcome.gameSeconds = engine::Time::time() - startedAt;
  outcome.coins = record().PlayerGold;
  outcome.cash = record().PlayerCash;
  return outcome;
}

// The revive on offer after a loss: taken with its video once a mission, declined after.
void Career::answerReviveOffer(int& revives) {
  if (revives < kRevivesPerMission && videoReady() && hands_.tap("Canvas/Hud/Revive/Yes")) {
    hands_.runUntil([] { return !CareerHands::shown("Canvas/Hud/Revive"); });
    revives += 1;
    notes_.push_back("revived with a video");
    return;
  }
  hands_.tap("Canvas/Hud/Revive/No");
}

Outcome Career::readResults(double startedAt, int coinsBefore, int cashBefore) const {
  Outcome outcome;
  outcome.gameSeconds = engine::Time::time() - startedAt;
  const auto& hud = *game::HudMenuManager::instance;
  const auto* results = hud.gameOverMenu->getComponent<game::GameOverMenuManager>();
  outcome.won = results && results->winOrLose == "Won";
  if (outcome.won) {
    outcome.result = "won";
    if (game::FinishLineController::instance) {
      outcome.result +=
          ", position " + std::to_string(game::LevelsManager::instance->PlayerPosition);
    }
    outcome.stars = game::Timer::Instance ? game::Timer::Instance->getStars() : 0;
  } else {
    const std::string reason = results ? textOf(results->ReasonFail) : "";
    outcome.result = reason.empty() ? "lost" : "lost (" + reason + ")";
  }
  outcome.coins = record().PlayerGold;
  outcome.coinsGained = outcome.coins - coinsBefore;
  outcome.cash = record().PlayerCash;
  outcome.cashGained = outcome.cash - cashBefore;
  return outcome;
}

// Back to the menus: from the results, or through the pause menu from a mission that did
// not end. A lost level's successor stays locked: the results offer to skip it for coins,
// which the career takes only when no video could open it for free.
bool Career::leaveMission(int level, const Outcome& outcome) {
  if (!outcome.finished) {
    return hands_.tap("Canvas/Hud/PauseButton") && hands_.tap("Canvas/Hud/Pause/Exit");
  }
  const std::string panel = "Canvas/Hud/Results/Panel/";
  if (!hands_.waitFor(panel + "Continue")) return false;
  if (!outcome.won && CareerHands::shown(panel + "Fail/SkipButton") && !videoReady()) {
    notes_.push_back("skipped level " + std::to_string(level) + " for coins");
    return hands_.tap(panel + "Fail/SkipButton") && hands_.tap(panel + "Skip/Yes");
  }
  return hands_.tap(panel + "Continue");
}

void Career::report(int level, const game::content::Mission& mission, const Outcome& outcome) {
  played_ += 1;
  won_ += outcome.won ? 1 : 0;
  gameSeconds_ += outcome.gameSeconds;
  std::string line = "level " + std::to_string(level) + " " + modeName(plan_.mode) + " " +
                     std::string(game::content::kindName(mission.kind)) + ": " + outcome.result +
                     ", " + seconds(outcome.gameSeconds) + ", " + std::to_string(outcome.stars) +
                     (outcome.stars == 1 ? " star" : " stars") + ", coins " +
                     std::to_string(outcome.coins) + " (" + (outcome.coinsGained < 0 ? "" : "+") +
                     std::to_string(outcome.coinsGained) + "), cash " +
                     std::to_string(outcome.cash) + " (" + (outcome.cashGained < 0 ? "" : "+") +
                     std::to_string(outcome.cashGained) + ")";
  for (const std::string& note : notes_) line += "; " + note;
  notes_.clear();
  std::printf("%s\n", line.c_str());
}

// A career that cannot go on after a loss stopped because of it (a locked level).
int Career::stop(const std::string& why) {
  std::printf("career stopped: %s\n", why.c_str());
  return finish(won_ < played_ ? kExitNotWon : kExitMenuFailed);
}

int Career::finish(int status) {
  std::printf("career %s: %d/%d won, game time %.1f s\n", modeName(plan_.mode).c_str(), won_,
              played_, gameSeconds_);
  return status;
}

}  // namespace

int playCareer(engine::Engine& engine, const game::content::GameContent& content,
               const CareerPlan& plan, double frameSeconds) {
  return Career(engine, content, plan, frameSeconds).run();
}

}  // namespace sim
