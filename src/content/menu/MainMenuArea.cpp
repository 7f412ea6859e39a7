/*
 * Creates the menu controller, its canvas and the empty panels that the other menu areas fill.
 * buildMainMenu must run first: it fills the controller's menusList and subMenusList, and
 * menuPanel and popupPanel look panels up there by enum value. Buttons are bound straight to
 * controller operations, so the controller exists before any of them. buildMenuPromotion is a
 * separate, later step because it needs the finished main menu and the promotion pictures.
 */
#include "content/menu/MainMenuArea.h"

#include <array>

#include "content/AdsPrefab.h"
#include "content/CrossPromotionPrefab.h"
#include "content/ProgressPrefab.h"
#include "content/PromoWidgets.h"
#include "content/builders/Bindings.h"
#include "content/builders/Markers.h"
#include "content/builders/Widgets.h"
#include "monetization/PromoClickController.h"

namespace game::content {
namespace {

// In the order of MenuNames and SubMenuNames: the controller indexes these lists by them.
constexpr std::array<const char*, 4> kMenus{"MainMenu", "VehicleMenu", "ModeSelection",
                                            "EnvironmentSelection"};
// The array size is written out, so a surplus name fails to compile, but a removed one leaves a
// null pointer at the end. Adding or moving a pop-up means changing SubMenuNames, this size and
// the list together.
constexpr std::array<const char*, 16> kPopups{
    "Settings",       "CarUnlock",    "CarUpgrade", "OutOfCash",   "EnvUnlock", "Loading",
    "Congrats",       "FreeGold",     "LevelUp",    "LevelUnlock", "NoVideo",   "ViewingAd",
    "CoinsPurchased", "AdsPurchased", "MoreGames",  "NoInternet"};

constexpr engine::Rect kPopupRect{240, 110, 800, 500};

// Returns the object it was given, so a panel can be created, hidden and stored in one expression.
engine::GameObject& hidden(engine::GameObject& object) {
  object.setActive(false);
  return object;
}

// Each name serves twice for a menu: as the object's name and as its picture. The pop-ups share
// one picture, rectangle and parent, and all start hidden.
void buildPanels(MainMenuManager& menu, engine::GameObject& canvas) {
  for (const char* name : kMenus)
    menu.menusList.push_back(&addPanel(canvas, name, kFullCanvas, name));
  // Starts at 1 so that entry 0, the main menu, stays visible.
  for (std::size_t i = 1; i < kMenus.size(); ++i) menu.menusList[i]->setActive(false);
  // A plain group: a backdrop here would swallow the taps meant for the menus beneath.
  engine::GameObject& popups = addChild(canvas, "Popups");
  for (const char* name : kPopups) {
    menu.subMenusList.push_back(&hidden(addPanel(popups, name, kPopupRect, "popup")));
  }
}

void buildCounters(MainMenuManager& menu, engine::GameObject& main) {
  menu.PlayerGoldText = &addText(main, "Gold", {880, 20, 160, 50}, "0");
  menu.PlayerCashText = &addText(main, "Cash", {1060, 20, 160, 50}, "0");
  menu.PlayerRankText = &addText(main, "Rank", {40, 20, 120, 50}, "0");
}

void buildLinks(MainMenuManager& menu, engine::GameObject& main) {
  addButton(main, "Play", {490, 300, 300, 110}, call(menu, &MainMenuManager::StartMenuDrive));
  addButton(main, "Settings", {40, 620, 80, 80}, call(menu, &MainMenuManager::openSettings));
  addButton(main, "FreeGold", {880, 90, 160, 60}, call(menu, &MainMenuManager::AdGold));
  addButton(main, "Rate", {140, 620, 80, 80}, call(menu, &MainMenuManager::RateUs));
  addButton(main, "More", {240, 620, 80, 80}, call(menu, &MainMenuManager::MoreGames));
  addButton(main, "Share", {340, 620, 80, 80}, call(menu, &MainMenuManager::shareText));
  addButton(main, "FB", {440, 620, 80, 80}, call(menu, &MainMenuManager::FB));
  addButton(main, "Youtube", {540, 620, 80, 80}, call(menu, &MainMenuManager::YoutubeSubscribe));
  addButton(main, "Leaderboard", {640, 620, 80, 80}, call(menu, &MainMenuManager::ShowLeaderBoard));
}

// The quit offer hangs on the canvas and is kept in exitMenu, outside subMenusList, so it has no
// SubMenuNames value and popupPanel cannot reach it.
void buildExit(MainMenuManager& menu, engine::GameObject& canvas) {
  engine::GameObject& exit = hidden(addPanel(canvas, "Exit", kPopupRect, "popup"));
  addText(exit, "Question", {340, 200, 600, 120}, "Do you want to quit?");
  addButton(exit, "Yes", {430, 420, 180, 70}, call(menu, &MainMenuManager::quitGame));
  // Captured by value, since the handler runs long after this function has returned. No hides the
  // panel directly and does not go through CloseSubMenu.
  engine::Ref<engine::GameObject> offer(&exit);
  addButton(exit, "No", {670, 420, 180, 70}, [offer] { offer->setActive(false); });
  menu.exitMenu = &exit;
}

}  // namespace

Menu buildMainMenu(engine::Scene& scene, const Catalogue& catalogue) {
  auto& menu = addRoot(scene, "MenuManager").addComponent<MainMenuManager>();
  menu.PlayerData = progressPrefab(catalogue);
  menu.adsManager = adsPrefab(AdsDef::fromSettings(crossPromotionPrefab()));
  engine::GameObject& canvas = addCanvas(scene, "Canvas");
  buildPanels(menu, canvas);
  // Entry 0 exists only once buildPanels has run; the counters and links below hang on it.
  engine::GameObject& main = *menu.menusList[0];
  buildCounters(menu, main);
  buildLinks(menu, main);
  buildExit(menu, canvas);
  return Menu{.manager = &menu, .canvas = &canvas};
}

// The enum value is used as the index without a range check, so the name must have an entry in
// kMenus and the lists must already be filled. The same holds for popupPanel and kPopups.
engine::GameObject& menuPanel(const Menu& menu, MenuNames name) {
  return *menu.manager->menusList[static_cast<std::size_t>(name)];
}

engine::GameObject& popupPanel(const Menu& menu, SubMenuNames name) {
  return *menu.manager->subMenusList[static_cast<std::size_t>(name)];
}

engine::Button& addPopupClose(const Menu& menu, engine::GameObject& popup, engine::Rect rect) {
  return addButton(popup, "Close", rect, call(*menu.manager, &MainMenuManager::CloseSubMenu));
}

engine::Button& addMenuBack(const Menu& menu, engine::GameObject& panel) {
  return addButton(panel, "Back", {20, 20, 100, 70},
                   call(*menu.manager, &MainMenuManager::handleBackMenu));
}

void buildMenuPromotion(const Menu& menu, std::vector<std::string> pictures) {
  MainMenuManager& manager = *menu.manager;
  engine::GameObject& main = menuPanel(menu, MenuNames::MAIN_MENU);
  manager.promoIcon = &addPanel(main, "PromoIcon", {1140, 560, 40, 40}, "promo-badge");
  // The promotion image's own controller picks an unclicked game each time it shows, so
  // the first tap already has a game to open; the menu controller points at the same image.
  PromoClickController& promo = addPromoImage(main, "Promo", {1100, 580, 140, 120}, pictures);
  manager.promoImage = promo.promoImage;
  // Moved only now, because addPromoImage above still reads the list.
  manager.promoSpriteList = std::move(pictures);
  manager.promoAd = {manager.promoIcon, &promo.gameObject()};
}

}  // namespace game::content
