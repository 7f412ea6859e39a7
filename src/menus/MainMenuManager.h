#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/process_reset.h"
#include "state/PromoDataSerializeableScript.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The full-screen menus, also the indexes into menusList.
enum class MenuNames : std::int32_t {
  MAIN_MENU = 0,
  VEHICLE_MENU = 1,
  MODE_SELCT_MENU = 2,
  ENVIORNMENT_SELECTION = 3,
};

// The pop-ups, also the indexes into subMenusList.
enum class SubMenuNames : std::int32_t {
  SETTING_MENU = 0,
  CAR_UNLOCK_POPUP = 1,
  CAR_UPGRADE_POPUP = 2,
  OUT_OF_CASH = 3,
  ENV_UNLOCK_POPUP = 4,
  LOADING = 5,
  CONGRATS_POPUP = 6,
  FREE_GOLD_POPUP = 7,
  LEVEL_UP = 8,
  LEVEL_UNLOCK_POPUP = 9,
  NO_VIDEO_POPUP = 10,
  VIEWING_AD = 11,
  COINSPURCHASED = 12,
  AdsPurchased = 13,
  MORE_GAMES = 14,
  NO_INTERNET_POP = 15,
};

// The menu scene's controller: which full-screen menu shows, the history the back key
// walks, the one pop-up open on top, the step from the player's choices to a loaded
// environment, and the main menu's outward links.
class MainMenuManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> PlayerGoldText;
  engine::Ref<engine::Text> PlayerCashText;
  engine::Ref<engine::Text> PlayerRankText;
  engine::Prefab adsManager;
  engine::Prefab PlayerData;
  MenuNames currentMenuName = MenuNames::MAIN_MENU;
  SubMenuNames currentSubMenu = SubMenuNames::SETTING_MENU;
  // Set by a mission on its way back: open at the level list (with isGoToGrage).
  static inline bool isgotolevels = false;
  std::vector<engine::Ref<engine::GameObject>> menusList;
  std::vector<engine::Ref<engine::GameObject>> subMenusList;
  std::vector<MenuNames> menusStack;
  static inline engine::Ref<MainMenuManager> Instance;
  static inline bool isRankUp = false;
  // Set by a mission on its way back: skip the main menu.
  static inline bool isGoToGrage = false;
  engine::Ref<engine::GameObject> promoIcon;
  std::vector<std::string> promoSpriteList;
  PromoDataSerializeableScript promo;
  engine::Ref<engine::Image> promoImage;
  bool isSubMenuVisible = false;
  engine::Ref<engine::GameObject> exitMenu;
  std::vector<engine::Ref<engine::GameObject>> promoAd;
  std::string subject = "Ostrel Games Studio";
  std::string body = defaultBody();

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

  void showMenu(MenuNames name);
  // Closes every pop-up, then opens this one.
  void showSubMenu(SubMenuNames name);
  void CloseSubMenu();
  // The open pop-up first, then back one visited menu, then the quit offer.
  void handleBackMenu();
  void quitGame();
  void RefreshData();

  // Bound to the menus' buttons.
  void StartMenuDrive();
  void BackToStartMenu();
  void openSettings();
  void openCarUnlockPopup();
  void openCarUpGradePopup();
  // Refuses a locked vehicle; otherwise the loading pop-up, and a second later the
  // environment of the current level.
  void openGameModesMenu();
  void LoadEnv1();
  // Environment index 0 to 2 (any in free driving): stored, saved, its scene loaded.
  void LoadLevel(int val);
  void ToggleSound(bool isOn);
  // 0 buttons, 1 tilt, 2 steering wheel; not saved.
  void ChangeController(int index);
  void OnRemoveAds();
  void ShowMenuAD();
  void refreshPromoData();
  void PromoteGame();
  void RateUs();
  void MoreGames();
  void FB();
  void YoutubeSubscribe();
  void ShowLeaderBoard();
  void AdGold();
  void shareText();
  // Raises the main career to level 15 and the coins to 200000; never lowers either.
  void UnlockedAll();

  // The share text: an invitation followed by the game's store page.
  static std::string defaultBody();

 private:
  engine::GameObject* menuObject(MenuNames name);
  engine::GameObject* subMenuObject(SubMenuNames name);
  void makePersistentOwners();
  void openReturnMenu();

  static inline const bool registered_ = engine::ProcessReset::add([] {
    Instance.reset();
    isgotolevels = false;
    isRankUp = false;
    isGoToGrage = false;
  });
};

}  // namespace game
