/*
 * Reports the menu scene as text, one line for each change. Each frame, afterFrame runs the watch
 * methods; a watcher builds the full line for its part of the screen and passes it to sayChange,
 * which compares it with the line that part told last. The stored lines are dropped when the main
 * menu manager is gone.
 */
#include "menu_narrator.h"

#include <vector>

#include "menus/LevelSelectionMenuManager.h"
#include "menus/LevelUIController.h"
#include "menus/MainMenuManager.h"
#include "monetization/CrossPromotion.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "say.h"

namespace sim {
namespace {

bool shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

std::string textOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "?"; }

// The name of the first shown object of the list, or "none".
std::string shownName(const std::vector<engine::Ref<engine::GameObject>>& list) {
  for (const auto& object : list) {
    if (shown(object)) return object->name();
  }
  return "none";
}

// Says line when it differs from what was said last.
void sayChange(std::string& last, const std::string& line) {
  if (line == last) return;
  last = line;
  if (!line.empty()) say(line);
}

// Level numbers grouped into runs: "1-3 5 7-9".
class Runs {
 public:
  // Levels join a run only when each is one above the last. With 1, 2, 3, 5 the text stays "1"
  // while last_ grows to 3; then 5 closes the run as "1-3" and gives "1-3 5".
  void add(int level) {
    // The test for empty text matters for level 1: last_ starts at 0, so it would otherwise pass
    // as a continued run and never be written.
    if (!text_.empty() && level == last_ + 1) {
      last_ = level;
      return;
    }
    close();
    text_ += text_.empty() ? "" : " ";
    text_ += std::to_string(level);
    first_ = last_ = level;
  }
  std::string text() {
    close();
    return text_.empty() ? "none" : text_;
  }

 private:
  // Setting first_ to last_ marks the run's end as written, so a second text() does not add it
  // again.
  void close() {
    if (last_ > first_) text_ += "-" + std::to_string(last_);
    first_ = last_;
  }
  std::string text_;
  int first_ = 0;
  int last_ = 0;
};

}  // namespace

void MenuNarrator::afterFrame() {
  if (!game::MainMenuManager::Instance) {
    // Away from the menus: the next visit tells everything again.
    if (inMenus_) *this = MenuNarrator();
    return;
  }
  // The reset on leaving the menus clears this flag too, so it runs once per visit.
  inMenus_ = true;
  watchBalances();
  watchMenu();
  watchPopup();
  watchPromotion();
  watchLevels();
}

void MenuNarrator::watchBalances() {
  const auto& menu = *game::MainMenuManager::Instance;
  sayChange(balances_, "balances: coins " + textOf(menu.PlayerGoldText) + ", cash " +
                           textOf(menu.PlayerCashText) + ", rank " + textOf(menu.PlayerRankText));
}

void MenuNarrator::watchMenu() {
  sayChange(menu_, "menu: " + shownName(game::MainMenuManager::Instance->menusList));
}

void MenuNarrator::watchPopup() {
  const std::string name = shownName(game::MainMenuManager::Instance->subMenusList);
  // A visit that opens without a pop-up says nothing about pop-ups.
  if (popup_.empty() && name == "none") return;
  // After the first pop-up popup_ stays filled for the visit, so closing it is told as "pop-up:
  // none".
  sayChange(popup_, "pop-up: " + name);
}

void MenuNarrator::watchPromotion() {
  auto* promotion = engine::findObjectOfType<game::CrossPromotion>();
  const bool open =
      promotion && promotion->gameName && promotion->gameName->gameObject().activeInHierarchy();
  if (promotion_.empty() && !open) return;
  sayChange(promotion_, open ? "promotion: \"" + promotion->gameName->text() + "\" shown"
                             : std::string("promotion: closed"));
}

void MenuNarrator::watchLevels() {
  const auto& list = game::LevelSelectionMenuManager::Instance;
  if (!list || !list->gameObject().activeInHierarchy()) {
    // Forgetting the line makes the list be told again when it reopens, even with the same locks.
    levels_.clear();
    return;
  }
  Runs open;
  Runs video;
  Runs locked;
  int current = 0;
  for (const auto& level : list->levelsList) {
    if (!level) continue;
    // The lock image is tested first: a level that shows both images counts as locked.
    if (shown(level->lockImage)) {
      locked.add(level->levelID);
    } else if (shown(level->freeLockedImage)) {
      video.add(level->levelID);
    } else {
      open.add(level->levelID);
    }
    if (level->levelButtonCurrent && level->levelButtonCurrent->gameObject().activeInHierarchy()) {
      current = level->levelID;
    }
  }
  sayChange(levels_, "levels: open " + open.text() + ", video " + video.text() + ", locked " +
                         locked.text() + ", current " +
                         (current ? std::to_string(current) : std::string("none")));
}

}  // namespace sim
