/*
 * Builds a menu scene in code and runs it in a test world. buildMenuScene makes the manager and
 * fills its menu and pop-up lists first; the build helpers then find their panels by position in
 * those lists and bind buttons to component methods. MenuFixture registers the scenes and the
 * analytics object when constructed, prepare may then change the progress record, and open builds
 * the scene and runs a frame. Tests click and read by object path, while the manager and the live
 * record are reached through static Instance pointers, so those must be set before menu() or
 * record() is called.
 */
#pragma once
// A small menu scene as these tests need it, built the way a scene builder would: the
// four menus and sixteen pop-ups in their order, the main menu's counters and links,
// the mode choice, three environment buttons, a level list, the grant pop-ups, the store
// and the rating prompt; the environment scenes registered as empty scenes.
#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Catalogue.h"
#include "content/ProgressPrefab.h"
#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "menus/CongratsPopup.h"
#include "menus/EnviornmentSelectionMenu.h"
#include "menus/EnvironmentLockController.h"
#include "menus/EnvironmentPopupManager.h"
#include "menus/LevelSelectionMenuManager.h"
#include "menus/LevelUIController.h"
#include "menus/LevelUpMenuManager.h"
#include "menus/Loading.h"
#include "menus/MainMenuManager.h"
#include "menus/ModeSelectionMenu.h"
#include "menus/MoreGames.h"
#include "menus/RateUIMenuManager.h"
#include "menus/Store.h"
#include "monetization/EngineAnalyticsScript.h"
#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"
#include "state/SaveCodec.h"

namespace menus_test {

using game::MenuNames;
using game::SubMenuNames;
using game::content::addButton;
using game::content::addImage;
using game::content::addPanel;
using game::content::addText;
using game::content::call;

// The widgets share this one rectangle, so they overlap; tests tell them apart by path and not by
// position.
inline constexpr engine::Rect kBox{10, 10, 200, 60};
// The tests treat 30 as the last level: the hidden unlock is expected to raise the record to it,
// and the return from a mission uses it for the case with no next level. Change them together.
inline constexpr int kLevels = 30;

// The order is the numbering of MenuNames: menuPath uses the enumerator as an index here, and the
// builders take menusList[0] to menusList[3] by the same positions.
inline const std::array<const char*, 4> kMenus{"MainMenu", "VehicleMenu", "ModeSelection",
                                               "EnvironmentSelection"};
// Ordered like SubMenuNames. The builders also use bare positions, so moving an entry would put
// components on the wrong pop-up: 4 is EnvUnlock, 5 Loading, 6 Congrats, 8 LevelUp, 12
// CoinsPurchased and 14 MoreGames.
inline const std::array<const char*, 16> kPopups{
    "Settings",       "CarUnlock",    "CarUpgrade", "OutOfCash",   "EnvUnlock", "Loading",
    "Congrats",       "FreeGold",     "LevelUp",    "LevelUnlock", "NoVideo",   "ViewingAd",
    "CoinsPurchased", "AdsPurchased", "MoreGames",  "NoInternet"};

// The index is not checked, so the name must have a value from 0 to 3; value 2 gives
// Canvas/ModeSelection.
inline std::string menuPath(MenuNames name) {
  return std::string("Canvas/") + kMenus[static_cast<std::size_t>(name)];
}
// Pop-ups lie one level deeper than menus, so value 4 gives Canvas/Popups/EnvUnlock. The value
// must be from 0 to 15.
inline std::string popupPath(SubMenuNames name) {
  return std::string("Canvas/Popups/") + kPopups[static_cast<std::size_t>(name)];
}
// Levels count from 1, as levelID does: 7 gives Canvas/EnvironmentSelection/Levels/Level7.
inline std::string levelPath(int level) {
  return menuPath(MenuNames::ENVIORNMENT_SELECTION) + "/Levels/Level" + std::to_string(level);
}
inline std::string environmentPath(int id) {
  return menuPath(MenuNames::ENVIORNMENT_SELECTION) + "/Env" + std::to_string(id);
}

// Hands back the same object, so it can wrap an addPanel call inside a larger expression.
inline engine::GameObject& hidden(engine::GameObject& object) {
  object.setActive(false);
  return object;
}

// Needs menusList already filled, since it takes the main and vehicle panels from it by position;
// the canvas is passed for the exit dialog alone.
inline void buildMainMenu(engine::GameObject& canvas, game::MainMenuManager& menu) {
  engine::GameObject& main = *menu.menusList[0];
  menu.PlayerGoldText = &addText(main, "Gold", kBox, "");
  menu.PlayerCashText = &addText(main, "Cash", kBox, "");
  menu.PlayerRankText = &addText(main, "Rank", kBox, "");
  addButton(main, "Play", kBox, call(menu, &game::MainMenuManager::StartMenuDrive));
  addButton(main, "Rate", kBox, call(menu, &game::MainMenuManager::RateUs));
  addButton(main, "More", kBox, call(menu, &game::MainMenuManager::MoreGames));
  addButton(main, "Share", kBox, call(menu, &game::MainMenuManager::shareText));
  menu.promoIcon = &addPanel(main, "PromoIcon", kBox);
  menu.promoImage = &addImage(main, "PromoImage", kBox, "promo-0");
  // A child of the promo picture, so it is active in the hierarchy only while the picture is. Its
  // path is Canvas/MainMenu/PromoImage/Tap.
  addButton(menu.promoImage->gameObject(), "Tap", kBox,
            call(menu, &game::MainMenuManager::PromoteGame));
  // The starting picture, promo-0, is not in this list, so a picture taken from the list can be
  // told from the one the scene began with.
  menu.promoSpriteList = {"promo-1", "promo-2", "promo-3"};
  // Hangs on the canvas and not on a menu panel, so switching menus off does not hide it.
  menu.exitMenu = &hidden(addPanel(canvas, "Exit"));
  addButton(*menu.exitMenu, "Yes", kBox, call(menu, &game::MainMenuManager::quitGame));
  addButton(*menu.menusList[1], "Play", kBox,
            call(menu, &game::MainMenuManager::openGameModesMenu));
}

// The panel is already inactive when its component is added, because buildMenuScene hides the
// menus after the first before it calls the helpers.
inline void buildModeSelection(game::MainMenuManager& menu) {
  engine::GameObject& panel = *menu.menusList[2];
  auto& modes = panel.addComponent<game::ModeSelectionMenu>();
  modes.lockOverlay = &addPanel(panel, "FreeLock", kBox);
  modes.endlessModeInfo = &hidden(addPanel(panel, "EndlessInfo", kBox));
  const char* buttons[] = {"Free", "Career", "Snow"};
  for (int id = 1; id <= 3; ++id) {
    // Mode ids start at 1 and the names at 0, so "Career" is buttons[1] and calls SelectMode(2).
    addButton(panel, buttons[id - 1], kBox, call(modes, &game::ModeSelectionMenu::SelectMode, id));
  }
  addButton(panel, "Test", kBox, call(modes, &game::ModeSelectionMenu::OnTestBuildUnlockClick));
}

// Makes one row per level, each with its own component and widgets, and hands the rows to the list
// component that answers their clicks.
inline void buildLevelList(engine::GameObject& selection, game::MainMenuManager& menu) {
  engine::GameObject& list = addPanel(selection, "Levels");
  auto& levels = list.addComponent<game::LevelSelectionMenuManager>();
  levels.menuManger = &menu;
  for (int id = 1; id <= kLevels; ++id) {
    engine::GameObject& object = addPanel(list, "Level" + std::to_string(id), kBox);
    auto& level = object.addComponent<game::LevelUIController>();
    level.levelID = id;
    level.freeLockedImage = &addPanel(object, "FreeLocked", kBox);
    level.lockImage = &addPanel(object, "Lock", kBox);
    // The click handler outlives this function, so it captures two handles by value and nothing
    // that lives on the stack. Each pass makes its own `pressed`, which is how a button knows its
    // row.
    engine::Ref<game::LevelUIController> pressed = &level;
    engine::Ref<game::LevelSelectionMenuManager> owner = &levels;
    level.levelButton =
        &addButton(object, "Button", kBox, [owner, pressed] { owner->onLevelClick(*pressed); });
    level.levelButtonCurrent = &addImage(object, "Current", kBox, "highlight");
    level.levelNoText = &addText(object, "Number", kBox, "");
    // Rows are added in rising order, so level n stands at levelsList[n - 1].
    levels.levelsList.push_back(&level);
  }
  addButton(list, "UnlockVideo", kBox,
            call(levels, &game::LevelSelectionMenuManager::UnlockLevelButtonClik));
}

// Takes the selection panel and pop-up 4 by position, so both lists must be full. The level list
// becomes a child of the selection panel, and levelPath relies on that.
inline void buildEnvironmentSelection(game::MainMenuManager& menu) {
  engine::GameObject& panel = *menu.menusList[3];
  auto& selection = panel.addComponent<game::EnviornmentSelectionMenu>();
  selection.menuManger = &menu;
  for (int id = 1; id <= 3; ++id) {
    // The id is used three times, in the object name, the bound click and the lock component. They
    // must agree, or a button would select one environment while its lock and price speak of
    // another.
    engine::GameObject& button =
        addButton(panel, "Env" + std::to_string(id), kBox,
                  call(selection, &game::EnviornmentSelectionMenu::SelectEnviornMent, id))
            .gameObject();
    auto& lock = button.addComponent<game::EnvironmentLockController>();
    lock.EnvironmentId = id;
    lock.lockOverLay = &addPanel(button, "Lock", kBox);
    lock.priceText = &addText(button, "Price", kBox, "-");
  }
  buildLevelList(panel, menu);
  engine::GameObject& popup = *menu.subMenusList[4];
  // The pop-up's own component fills in the price, but Confirm calls the selection menu on the
  // other panel. That is why the pop-up is finished here, where `selection` is at hand.
  popup.addComponent<game::EnvironmentPopupManager>().requiredCoins =
      &addText(popup, "Price", kBox, "");
  addButton(popup, "Confirm", kBox,
            call(selection, &game::EnviornmentSelectionMenu::UnlockEnviornment));
}

// Finishes the pop-ups at positions 5, 6, 8, 12 and 14, then adds the store and the rating prompt
// straight to the canvas, outside both lists.
inline void buildGrants(engine::GameObject& canvas, game::MainMenuManager& menu) {
  engine::GameObject& loadingPopup = *menu.subMenusList[5];
  auto& loading = loadingPopup.addComponent<game::Loading>();
  loading.LoadingImage = &addImage(loadingPopup, "Bar", kBox, "bar").gameObject();
  // LoadingImage holds the object and not its Image, so the component is looked up again to start
  // the bar at a fifth.
  loading.LoadingImage->getComponent<engine::Image>()->setFillAmount(0.2f);
  loading.LoadingCar = &addPanel(loadingPopup, "Car", kBox);
  loading.text = &addText(loadingPopup, "Percent", kBox, "");
  loading.CustomNativeAd = &hidden(addPanel(loadingPopup, "OwnAd", kBox));

  engine::GameObject& congratsPopup = *menu.subMenusList[6];
  auto& congrats = congratsPopup.addComponent<game::CongratsPopup>();
  congrats.requiredCoins = &addText(congratsPopup, "Coins", kBox, "");
  addButton(congratsPopup, "Claim", kBox, call(congrats, &game::CongratsPopup::giveReward));

  engine::GameObject& levelUpPopup = *menu.subMenusList[8];
  auto& levelUp = levelUpPopup.addComponent<game::LevelUpMenuManager>();
  levelUp.requiredCoins = &addText(levelUpPopup, "Coins", kBox, "");
  levelUp.rankText = &addText(levelUpPopup, "Rank", kBox, "");
  addButton(levelUpPopup, "Claim", kBox, call(levelUp, &game::LevelUpMenuManager::giveReward));

  // The component has to be added before the next statement, which looks it up and dereferences
  // the result to bind the button.
  menu.subMenusList[14]->addComponent<game::MoreGames>();
  addButton(*menu.subMenusList[14], "Game", kBox,
            call(*menu.subMenusList[14]->getComponent<game::MoreGames>(),
                 &game::MoreGames::oNMoreGames, std::string("com.example.other")));

  // Not hidden, unlike the rating prompt below, so the store's buttons are active from the start.
  engine::GameObject& storePanel = addPanel(canvas, "Store", kBox);
  auto& store = storePanel.addComponent<game::Store>();
  addButton(storePanel, "Gold1", kBox, call(store, &game::Store::GiveGold1));
  addButton(storePanel, "Gold2", kBox, call(store, &game::Store::GiveGold2));
  engine::GameObject& purchased = *menu.subMenusList[12];
  // The store writes to this text, but it belongs to pop-up 12 and is active only while that
  // pop-up is open. The Okay button there likewise calls back into the store.
  store.goldText = &addText(purchased, "Amount", kBox, "");
  addButton(purchased, "Okay", kBox, call(store, &game::Store::OkayButton));

  // Only the root is hidden. Both steps below it start active themselves, so activating the root
  // would show the two unless the prompt component switches one off.
  engine::GameObject& rate = hidden(addPanel(canvas, "RateUs"));
  auto& prompt = rate.addComponent<game::RateUIMenuManager>();
  prompt.UI1 = &addPanel(rate, "Enjoy", kBox);
  prompt.UI2 = &addPanel(rate, "Rate", kBox);
  addButton(*prompt.UI1, "Yes", kBox, call(prompt, &game::RateUIMenuManager::enjoyingGame));
  addButton(*prompt.UI2, "Rate", kBox, call(prompt, &game::RateUIMenuManager::RateUSURL));
  addButton(*prompt.UI2, "Never", kBox, call(prompt, &game::RateUIMenuManager::NeverShoRateUS));
  addButton(*prompt.UI2, "Close", kBox, call(prompt, &game::RateUIMenuManager::closeRateUs));
}

// The progress object the menu makes when none exists.
inline engine::Prefab progress() {
  return game::content::progressPrefab(game::content::Catalogue::embedded());
}

// Paths: Canvas/<menu>, Canvas/Popups/<pop-up>, Canvas/{Exit,Store,RateUs}, MenuManager.
inline void buildMenuScene(engine::Scene& scene) {
  engine::GameObject& canvas = game::content::addCanvas(scene, "Canvas");
  auto& menu = scene.createObject("MenuManager").addComponent<game::MainMenuManager>();
  menu.PlayerData = progress();
  // Filled in the order of kMenus, so a position in the list equals the enumerator's value. This
  // must come before the helpers, which index the list without a check.
  for (const char* name : kMenus) menu.menusList.push_back(&addPanel(canvas, name));
  // Starts at 1 to leave the main menu as the one active menu.
  for (std::size_t i = 1; i < kMenus.size(); ++i) menu.menusList[i]->setActive(false);
  engine::GameObject& popups = addPanel(canvas, "Popups");
  // The Popups parent stays active and each pop-up is switched by its own flag, so several can be
  // open at once.
  for (const char* name : kPopups) menu.subMenusList.push_back(&hidden(addPanel(popups, name)));
  buildMainMenu(canvas, menu);
  buildModeSelection(menu);
  buildEnvironmentSelection(menu);
  buildGrants(canvas, menu);
}

// The menu scene under its own name and the three environments as empty scenes.
inline void registerScenes() {
  engine::SceneManager::registerScene(game::MConstants::MenuScene, 0, buildMenuScene);
  // The menu has index 0, so Env_1 to Env_3 get 1 to 3.
  int index = 1;
  // Pointers, because a braced list cannot hold references; this way the names are not copied
  // either.
  for (const std::string* env :
       {&game::MConstants::Env_1, &game::MConstants::Env_2, &game::MConstants::Env_3}) {
    engine::SceneManager::registerScene(*env, index++,
                                        [](engine::Scene& scene) { scene.createObject("Ground"); });
  }
}

// A world with the analytics component whose menu scene is built by open(); `prepare`
// runs on the record of a progress owner made before the menu, as after an earlier visit.
class MenuFixture {
 public:
  // The world is a member and so is constructed before this body runs; registering scenes and
  // instantiating the analytics object can count on it.
  MenuFixture() {
    registerScenes();
    engine::Prefab analyticsPrefab("Analytics", [](engine::GameObject& root) {
      root.addComponent<game::EngineAnalyticsScript>();
    });
    engine::instantiate(analyticsPrefab);
  }

  // Call it before open so the menu starts from the changed record. It makes the progress owner
  // only if there is none, so a second call changes the same record further. The owner must set
  // Instance as it is instantiated, for record() dereferences it on the next line.
  void prepare(const std::function<void(game::PlayerDataSerializeable&)>& change) {
    if (!game::PlayerDataController::Instance) engine::instantiate(progress());
    change(record());
  }

  // The menu scene in the test world, awake; its first frame has run.
  MenuFixture& open() {
    {
      // The inner block ends the build scope before the step, so the first frame runs on a fully
      // wired scene.
      engine::Engine::BuildScope scope(world.engine());
      buildMenuScene(world.scene());
    }
    world.step();
    return *this;
  }

  // Valid once a menu scene has been built, since Instance is dereferenced without a check.
  game::MainMenuManager& menu() { return *game::MainMenuManager::Instance; }
  // The live record in memory, returned by reference so tests can change it. It needs prepare or
  // open to have run, and can differ from savedRecord until something saves.
  game::PlayerDataSerializeable& record() {
    return game::PlayerDataController::Instance->playerData;
  }
  // Reads and decodes the file anew on each call, so it shows what has really been written. If the
  // file cannot be opened, decodeSave gets an empty byte vector.
  game::PlayerDataSerializeable savedRecord() const {
    std::ifstream in(world.dataDir() / "GameState.Gd", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    return game::decodeSave(bytes);
  }
  // A path that does not exist counts as inactive, so false does not tell a hidden object from an
  // absent one.
  bool active(std::string_view path) {
    engine::GameObject* object = world.find(path);
    return object && object->activeInHierarchy();
  }
  bool shown(MenuNames name) { return active(menuPath(name)); }
  bool shown(SubMenuNames name) { return active(popupPath(name)); }
  // The menus and pop-ups on screen now.
  std::vector<int> shownMenus() {
    std::vector<int> found;
    // The bound is the size of kMenus. Indices come out in rising order, so comparing the result
    // with a one-entry vector also proves that no other menu is showing.
    for (int i = 0; i < 4; ++i) {
      if (shown(static_cast<MenuNames>(i))) found.push_back(i);
    }
    return found;
  }
  std::vector<int> shownPopups() {
    std::vector<int> found;
    // The bound is the size of kPopups and must grow with it, or a new pop-up would go unseen.
    for (int i = 0; i < 16; ++i) {
      if (shown(static_cast<SubMenuNames>(i))) found.push_back(i);
    }
    return found;
  }
  // Unlike active, this needs the object and its Text to exist, as both are dereferenced. Hidden
  // objects can be read too.
  std::string text(std::string_view path) {
    return world.find(path)->getComponent<engine::Text>()->text();
  }
  int events(std::string_view name) const {
    return static_cast<int>(engine::Analytics::eventsNamed(name).size());
  }
  std::string sceneName() const { return engine::SceneManager::activeScene().name(); }
  // One press of the back key: a frame with the key down, then a frame with it up, so that a
  // following call counts as a new press.
  void back() {
    engine::Input::setKey(engine::Key::Escape, true);
    world.step();
    engine::Input::setKey(engine::Key::Escape, false);
    world.step();
  }

  engine::testkit::World world;
};

}  // namespace menus_test
