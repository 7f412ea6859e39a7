/*
 * Lays the level buttons out as a ten-column grid on the environment menu. buildLevelList creates
 * the LevelSelectionMenuManager first, because each tile made by addLevel sends its taps to it.
 * Each tile carries its own LevelUIController, which is handed the buttons, images and texts of
 * that tile, while the manager collects the controllers in level order.
 */
#include "content/menu/LevelListArea.h"

#include <string>

#include "content/builders/Bindings.h"
#include "content/builders/Markers.h"
#include "content/builders/Widgets.h"
#include "menus/LevelSelectionMenuManager.h"
#include "menus/LevelUIController.h"
#include "state/MConstants.h"

namespace game::content {
namespace {

constexpr int kColumns = 10;
constexpr int kStars = 3;

// Ids count from 1, so 1 is taken off before dividing. Level 11 gives column 0 and row 1, hence x
// 110 and y 420; level 30 ends at x 1178 and y 640, just inside the list panel.
engine::Rect levelRect(int id) {
  const int column = (id - 1) % kColumns;
  const int row = (id - 1) / kColumns;
  return {110.0f + 108.0f * static_cast<float>(column), 300.0f + 120.0f * static_cast<float>(row),
          96, 100};
}

// The stars stand 28 apart from an inset of 8, so the third ends 88 into a tile 96 wide. A larger
// kStars would run over the tile's edge.
void addStars(engine::GameObject& level, LevelUIController& controller, engine::Rect rect) {
  engine::GameObject& stars = addChild(level, "Stars");
  for (int i = 0; i < kStars; ++i) {
    const engine::Rect star{rect.x + 8.0f + 28.0f * static_cast<float>(i), rect.y + 72, 24, 24};
    controller.starsList.push_back(
        &addImage(stars, "Star" + std::to_string(i + 1), star, "star-0"));
  }
  controller.starsSpriteList = {"star-0", "star-1"};
}

LevelUIController& addLevel(engine::GameObject& list, LevelSelectionMenuManager& levels, int id) {
  const engine::Rect rect = levelRect(id);
  engine::GameObject& object = addChild(list, "Level" + std::to_string(id));
  auto& level = object.addComponent<LevelUIController>();
  level.levelID = id;
  // The press handler outlives this call, so it captures these references by value instead of the
  // parameters.
  engine::Ref<LevelSelectionMenuManager> owner = &levels;
  engine::Ref<LevelUIController> pressed = &level;
  auto press = [owner, pressed] { owner->onLevelClick(*pressed); };
  level.levelButton = &addButton(object, "Button", rect, press);
  level.levelButton->gameObject().addComponent<engine::Image>("level", rect);
  engine::Button& current = addButton(object, "Current", rect, press);
  level.levelButtonCurrent =
      &current.gameObject().addComponent<engine::Image>("level-current", rect);
  level.levelNoText = &addText(object, "Number", rect, std::to_string(id));
  level.levelNoText->setRaycastTarget(false);  // the label must not swallow the button's taps
  addStars(object, level, rect);
  level.lockImage = &addPanel(object, "Lock", rect, "level-lock");
  engine::Button& video = addButton(
      object, "FreeLocked", rect, call(levels, &LevelSelectionMenuManager::UnlockLevelButtonClik));
  video.gameObject().addComponent<engine::Image>("level-video", rect);
  level.freeLockedImage = &video.gameObject();
  return level;
}

}  // namespace

void buildLevelList(const Menu& menu) {
  engine::GameObject& panel = menuPanel(menu, MenuNames::ENVIORNMENT_SELECTION);
  engine::GameObject& list = addPanel(panel, "Levels", {90, 280, 1100, 380}, "level-list");
  auto& levels = list.addComponent<LevelSelectionMenuManager>();
  levels.menuManger = menu.manager;
  // Ascending ids keep levelsList in level order.
  for (int id = 1; id <= MConstants::MAX_LEVELS; ++id)
    levels.levelsList.push_back(&addLevel(list, levels, id));
  addButton(list, "Garage", {1080, 20, 180, 70},
            call(levels, &LevelSelectionMenuManager::LoadLevel));
}

}  // namespace game::content
