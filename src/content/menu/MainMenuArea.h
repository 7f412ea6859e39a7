#pragma once
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "menus/MainMenuManager.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"

namespace game::content {

// What the other areas of the menu scene hang their panels on.
struct Menu {
  engine::Ref<MainMenuManager> manager;    // MenuManager
  engine::Ref<engine::GameObject> canvas;  // Canvas
};

// The menu controller (MenuManager) with its two templates, the canvas with the four menus
// (Canvas/MainMenu, VehicleMenu, ModeSelection, EnvironmentSelection) and the sixteen
// pop-ups (Canvas/Popups/<name>) in their order, the quit offer (Canvas/Exit) and the main
// menu: counters Gold, Cash and Rank and the buttons Play, Settings, Store, FreeGold, Rate,
// More, Share, FB, Youtube, Leaderboard. Only the main menu starts visible.
Menu buildMainMenu(engine::Scene& scene, const Catalogue& catalogue);

// The root object of a full-screen menu and of a pop-up.
engine::GameObject& menuPanel(const Menu& menu, MenuNames name);
engine::GameObject& popupPanel(const Menu& menu, SubMenuNames name);

// A Close button on a pop-up, closing it through the controller so the back key knows.
engine::Button& addPopupClose(const Menu& menu, engine::GameObject& popup,
                              engine::Rect rect = {1080, 100, 80, 80});
// A Back button on a full-screen menu: the back key's step, one visit back.
engine::Button& addMenuBack(const Menu& menu, engine::GameObject& panel);

// The main menu's promotion badge (Canvas/MainMenu/PromoIcon) and promotion image
// (Canvas/MainMenu/Promo, its picture and button the child Image). pictures[Id - 1] is
// promotion Id's picture.
void buildMenuPromotion(const Menu& menu, std::vector<std::string> pictures);

}  // namespace game::content
