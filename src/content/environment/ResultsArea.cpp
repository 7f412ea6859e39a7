/*
 * Builds the screen shown after a mission and hands its parts to one GameOverMenuManager, which
 * receives the button clicks and holds references to the pieces it works with. The manager sits on
 * the outer screen and is added first, because the panels bind their buttons to it. Win, fail,
 * skip, rating and advert panels each start hidden on their own, so opening the screen does not
 * show them by itself.
 */
#include "content/environment/ResultsArea.h"

#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "mission/GameOverMenuManager.h"
#include "mission/HudMenuManager.h"

namespace game::content {
namespace {

using Results = GameOverMenuManager;

// Returns its argument, so a panel can be hidden in the same expression that makes it.
engine::GameObject& hidden(engine::GameObject& object) {
  object.setActive(false);
  return object;
}

void buildWin(engine::GameObject& panel, Results& results) {
  // Win and Fail share one rectangle, so they are alternatives: with both active they would
  // overlap.
  engine::GameObject& win = hidden(addPanel(panel, "Win", {340, 160, 600, 120}, "win"));
  addText(win, "Title", {360, 170, 560, 60}, "Mission Complete");
  addButton(win, "Next", {540, 230, 200, 40}, call(results, &Results::NextLevel));
  results.WinUI = &win;
}

void buildFail(engine::GameObject& panel, Results& results) {
  engine::GameObject& fail = hidden(addPanel(panel, "Fail", {340, 160, 600, 120}, "fail"));
  results.FailUI = &fail;
  results.ReasonFail = &addText(fail, "Reason", {360, 170, 560, 60}, "Mission Failed");
  engine::Button& skip =
      addButton(fail, "SkipButton", {540, 230, 200, 40}, call(results, &Results::skipButtonClick));
  // Hidden on its own inside Fail, so showing Fail does not bring the skip offer with it.
  results.skipButton = &hidden(skip.gameObject());
  // A sibling of Fail under the results panel, so its visibility does not depend on Fail.
  engine::GameObject& confirm = hidden(addPanel(panel, "Skip", {390, 200, 500, 300}, "skip"));
  // The 4000 is caption text alone; no price is passed to the manager here.
  addText(confirm, "Question", {410, 220, 460, 120}, "Skip this level for 4000 coins?");
  addButton(confirm, "Yes", {430, 400, 180, 60}, call(results, &Results::skipLevelYesClick));
  addButton(confirm, "No", {670, 400, 180, 60}, call(results, &Results::skipLevelNoClick));
  results.SkipUI = &confirm;
}

void buildRateUs(engine::GameObject& panel, Results& results) {
  engine::GameObject& rate = hidden(addPanel(panel, "RateUs", {390, 200, 500, 300}, "rate-us"));
  addText(rate, "Question", {410, 220, 460, 120}, "Enjoying the ride? Rate us!");
  addButton(rate, "Rate", {410, 400, 140, 60}, call(results, &Results::RateUSURL));
  addButton(rate, "Never", {570, 400, 140, 60}, call(results, &Results::NeverShoRateUS));
  addButton(rate, "Close", {730, 400, 140, 60}, call(results, &Results::closeRateUs));
  results.RateUsUI = &rate;
}

}  // namespace

engine::Ref<GameOverMenuManager> buildResults(const Hud& hud) {
  engine::GameObject& screen = hidden(addPanel(hud.hud->gameObject(), "Results"));
  auto& results = screen.addComponent<Results>();
  results.vehicleButtons = hud.driving;
  hud.hud->gameOverMenu = &screen;

  engine::GameObject& panel = addPanel(screen, "Panel", {300, 100, 680, 520}, "results");
  // Two different objects: the HUD's gameOverMenu is the whole screen, while the manager's
  // GameOverMenu is this inner panel, which is left active and at first hidden only through its
  // parent.
  results.GameOverMenu = &panel;
  results.goldReward = &addText(panel, "Gold", {340, 300, 300, 50}, "0");
  results.freeMode = &addText(panel, "FreeGold", {640, 300, 300, 50}, "0");
  addButton(panel, "Retry", {340, 520, 180, 60}, call(results, &Results::Retry));
  addButton(panel, "Continue", {760, 520, 180, 60}, call(results, &Results::Continue));
  buildWin(panel, results);
  buildFail(panel, results);
  buildRateUs(panel, results);

  engine::GameObject& notice = hidden(addPanel(screen, "ViewAd", {390, 260, 500, 200}, "notice"));
  addText(notice, "Text", {410, 300, 460, 120}, "An advertisement follows");
  results.ViewAdvertisment = &notice;
  return &results;
}

}  // namespace game::content
