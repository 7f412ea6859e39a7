/*
 * Drives the menu scene by switching objects on and off in two lists that MenuNames and
 * SubMenuNames index. An enable first creates the player data and ads owners if they are missing,
 * then fills the texts, restarts the menu history at the main menu and uses up the static flags a
 * mission left behind. showMenu goes forward and records the step, while handleBackMenu goes back.
 * Pop-ups stay outside that history and are tracked by isSubMenuVisible and currentSubMenu. The
 * drive path ends in LoadLevel, which stores the chosen environment before it loads the scene.
 */
#include "menus/MainMenuManager.h"

#include <algorithm>
#include <exception>

#include "menus/GarageSelection.h"
#include "menus/MenuSupport.h"
#include "menus/OutOfCashMenu.h"
#include "mission/SceneObjects.h"
#include "monetization/AdsManager.h"
#include "monetization/PromoDataController.h"
#include "platform/core/errors.h"
#include "platform/device/application.h"
#include "platform/device/host.h"
#include "platform/device/input.h"
#include "platform/device/settings.h"
#include "platform/media/audio_listener.h"
#include "platform/media/quality_settings.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace game {
namespace {

// Delays in seconds, as invoke takes them. The load delay keeps the LOADING pop-up on screen
// before the scene load starts.
constexpr float kMenuAdDelay = 0.5f;
constexpr float kLoadDelay = 1.0f;
// Quality levels of the menu: the high setting keeps 5, the low one is 2 as in the
// settings pop-up, so a player who chose low quality is not handed the top level here.
constexpr int kHighQualityLevel = 5;
constexpr int kLowQualityLevel = 2;
// What the testers' shortcut raises the career and the coins to.
constexpr int kUnlockedAllLevel = 15;
constexpr int kUnlockedAllGold = 200000;

// Takes the 0-based index, so 2 gives Env_3. Index 0 and anything unexpected give Env_1, though
// LoadLevel lets only 0 to 2 through.
const std::string& environmentScene(int index) {
  if (index == 1) return MConstants::Env_2;
  if (index == 2) return MConstants::Env_3;
  return MConstants::Env_1;
}

// Only web links leave the game: a promotion file is outside data.
bool isWebLink(const std::string& link) {
  return link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0;
}

}  // namespace

std::string MainMenuManager::defaultBody() {
  return "Free Download Mudwhisker from Google Play Store. " + MConstants::RATE_US();
}

// ModeSelectionMenu reaches the menus through this handle, so it has to be set before a mode
// button is used.
void MainMenuManager::awake() { Instance = this; }

void MainMenuManager::onEnable() {
  // Must come first: RefreshData and the progress() call below throw when no player data owner
  // exists.
  makePersistentOwners();
  RefreshData();
  // Leaves MAIN_MENU as the single bottom entry, which handleBackMenu relies on to know when to
  // offer quitting. Without the clear, a second enable would stack a new history on the old one.
  menusStack.clear();
  showMenu(MenuNames::MAIN_MENU);
  const PlayerDataSerializeable& record = progress();
  ToggleSound(record.isSoundOn);
  ChangeController(record.SelectedControl);
  // Runs after the main menu is pushed, so a return from a mission gives the history MAIN_MENU,
  // MODE_SELCT_MENU, and the back key still leads to the main menu.
  openReturnMenu();
  if (isRankUp) {
    isRankUp = false;
    showSubMenu(SubMenuNames::LEVEL_UP);
  }
  invoke("ShowMenuAD", kMenuAdDelay, [this] { ShowMenuAD(); });
}

void MainMenuManager::start() {
  if (AdsManager::instance) AdsManager::instance->setPosition(false);
}

void MainMenuManager::update() {
  if (engine::Input::backKeyDown()) handleBackMenu();
}

// Creates an owner only when none is registered, so coming back to this scene does not add a
// second one. The ads prefab may be unset and is then skipped; the player data has no such
// fallback because the menus cannot work without it. Both are placed at the origin with the
// identity rotation (glm takes w first).
void MainMenuManager::makePersistentOwners() {
  if (!PlayerDataController::Instance) {
    engine::instantiate(PlayerData, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        .setActive(true);
  }
  if (!AdsManager::instance && adsManager) {
    engine::instantiate(adsManager, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        .setActive(true);
  }
}

// A mission on its way back asks for the mode selection, or with both flags the level
// list; the level-list flag alone waits for the next return.
void MainMenuManager::openReturnMenu() {
  if (!isGoToGrage) return;
  // The flags are static and outlive this object; left set, they would send the next enable past
  // the main menu again.
  isGoToGrage = false;
  if (isgotolevels) {
    isgotolevels = false;
    showMenu(MenuNames::ENVIORNMENT_SELECTION);
  } else {
    showMenu(MenuNames::MODE_SELCT_MENU);
  }
}

// The enum value is the list index, so VEHICLE_MENU reads menusList[1]. The order of the list in
// the scene must therefore match the enum.
engine::GameObject* MainMenuManager::menuObject(MenuNames name) {
  return &*entryAt(menusList, static_cast<int>(name), *this, "showMenu", "menusList");
}

engine::GameObject* MainMenuManager::subMenuObject(SubMenuNames name) {
  return &*entryAt(subMenusList, static_cast<int>(name), *this, "showSubMenu", "subMenusList");
}

// Switches off before switching on, so showing the current menu again, as onEnable does with
// MAIN_MENU, still ends with it active. A repeated menu is pushed again too.
void MainMenuManager::showMenu(MenuNames name) {
  menuObject(currentMenuName)->setActive(false);
  menuObject(name)->setActive(true);
  menusStack.push_back(name);
  currentMenuName = name;
}

void MainMenuManager::showSubMenu(SubMenuNames name) {
  // Looked up before anything changes, so a lookup that throws leaves the open pop-up and the
  // tracking fields as they were.
  engine::GameObject* opened = subMenuObject(name);
  setActiveAll(subMenusList, false);
  isSubMenuVisible = true;
  // Set before activation, so code that runs as the pop-up is enabled already finds it recorded as
  // the open one.
  currentSubMenu = name;
  opened->setActive(true);
}

void MainMenuManager::CloseSubMenu() {
  isSubMenuVisible = false;
  subMenuObject(currentSubMenu)->setActive(false);
}

void MainMenuManager::handleBackMenu() {
  if (isSubMenuVisible) {
    CloseSubMenu();
    return;
  }
  // The last entry is never popped. With one menu left, the key brings up exitMenu instead.
  if (menusStack.size() < 2) {
    exitMenu->setActive(true);
    return;
  }
  // Given MAIN_MENU, MODE_SELCT_MENU, VEHICLE_MENU, this removes VEHICLE_MENU and shows
  // MODE_SELCT_MENU. It does not go through showMenu, which would push the previous menu a second
  // time.
  MenuNames top = menusStack.back();
  menusStack.pop_back();
  MenuNames prev = menusStack.back();
  currentMenuName = prev;
  menuObject(top)->setActive(false);
  menuObject(prev)->setActive(true);
}

void MainMenuManager::quitGame() { engine::Application::quit(); }

// The texts hold copies of the numbers, so code that changes gold, cash or rank has to call this
// to make the change visible. The promo icon is only ever hidden here, not brought back.
void MainMenuManager::RefreshData() {
  const PlayerDataSerializeable& record = progress();
  PlayerGoldText->setText(std::to_string(record.PlayerGold));
  PlayerCashText->setText(std::to_string(record.PlayerCash));
  PlayerRankText->setText(std::to_string(record.Rank));
  if (record.isPromoClicked) setActiveIfSet(promoIcon, false);
}

void MainMenuManager::StartMenuDrive() {
  showMenu(MenuNames::MODE_SELCT_MENU);
  sendMenuEvent("MainMenuPlay");
}

void MainMenuManager::BackToStartMenu() { showMenu(MenuNames::MAIN_MENU); }

void MainMenuManager::openSettings() { showSubMenu(SubMenuNames::SETTING_MENU); }

void MainMenuManager::openCarUnlockPopup() {
  PlayerDataSerializeable& record = progress();
  // An exact balance is enough: at a price of 500, 500 coins open the unlock pop-up, while 499
  // lead to OUT_OF_CASH, which shows 1 missing.
  if (record.PlayerGold >= garageCar(record, *this).UnlockPrice) {
    showSubMenu(SubMenuNames::CAR_UNLOCK_POPUP);
  } else {
    // Set before the pop-up opens, because OutOfCashMenu reads it in its onEnable to choose which
    // price to show.
    OutOfCashMenu::isCarBuy = true;
    showSubMenu(SubMenuNames::OUT_OF_CASH);
  }
}

void MainMenuManager::openCarUpGradePopup() {
  PlayerDataSerializeable& record = progress();
  if (record.PlayerCash < garageCar(record, *this).UpgradePrice) {
    // The pop-up then shows the cash the upgrade lacks, not the coin price.
    OutOfCashMenu::isCarUpgrade = true;
    showSubMenu(SubMenuNames::OUT_OF_CASH);
  } else {
    showSubMenu(SubMenuNames::CAR_UPGRADE_POPUP);
  }
}

void MainMenuManager::openGameModesMenu() {
  // A locked vehicle goes to the purchase check instead, and no load is scheduled.
  if (garageCar(progress(), *this).isLocked) {
    openCarUnlockPopup();
    return;
  }
  showSubMenu(SubMenuNames::LOADING);
  invoke("LoadEnv1", kLoadDelay, [this] { LoadEnv1(); });
  sendMenuEvent("VehicleMenuPlay");
}

void MainMenuManager::LoadEnv1() { LoadLevel(MConstants::GetEnv()); }

void MainMenuManager::LoadLevel(int val) {
  // Free driving ignores the argument and draws 0, 1 or 2; the upper bound is exclusive.
  if (MConstants::CurrentGameMode == GAME_MODES::FREE) val = engine::Random::range(0, 3);
  if (val < 0 || val > 2) return;
  // The record counts environments from 1, as environmentEntry expects, so index 2 is stored as 3.
  progress().CurrentEnvironment = val + 1;
  // Saved before the scene change. saveProgress catches a failed write, so the load still goes
  // ahead.
  saveProgress("MainMenuManager.LoadLevel");
  engine::SceneManager::loadScene(environmentScene(val));
}

// Also applies the recorded quality level, which is how onEnable sets the quality when the menu
// opens. isOn itself is not written to the record.
void MainMenuManager::ToggleSound(bool isOn) {
  engine::AudioListener::setVolume(isOn ? 1.0f : 0.0f);
  int level = progress().isHighQuality ? kHighQualityLevel : kLowQualityLevel;
  engine::QualitySettings::setQualityLevel(level, true);
}

void MainMenuManager::ChangeController(int index) {
  // An unknown index keeps the current steering. Index 0 clears both flags below, and no index
  // sets both.
  if (index < 0 || index > 2) return;
  auto& settings = engine::vehicle::VehicleSettings::current();
  settings.steerByTilt = index == 1;
  settings.steerWithWheel = index == 2;
}

void MainMenuManager::OnRemoveAds() {
  setActiveAll(promoAd, false);
  showSubMenu(SubMenuNames::AdsPurchased);
  if (AdsManager::instance) AdsManager::instance->RemoveBanner();
}

void MainMenuManager::ShowMenuAD() {
  if (AdsManager::instance) AdsManager::instance->ShowCrossPromotion();
}

// Draws at random, with repeats, until it finds a promotion that is not yet clicked and has a
// picture. The limit of four draws per entry ends the search when none qualifies; five entries
// give at most 20 draws. An empty list or a fruitless search hides the picture.
void MainMenuManager::refreshPromoData() {
  if (PromoDataController::Instance) {
    const auto& promotions = PromoDataController::Instance->playerData.PromoListList;
    const int count = static_cast<int>(promotions.size());
    for (int draw = 0; draw < 4 * count; ++draw) {
      promo = promotions[static_cast<std::size_t>(engine::Random::range(0, count))];
      if (promo.isPromoClicked) continue;
      // Ids count from 1 and pictures from 0, so game 3 uses promoSpriteList[2]. Id 0 or below is
      // rejected before it can become a negative index.
      if (promo.Id < 1 || !hasEntry(promoSpriteList.size(), promo.Id - 1)) {
        engine::refuseData("promotion data", "no picture for game " + std::to_string(promo.Id),
                           "drawing another");
        continue;
      }
      promoImage->gameObject().setActive(true);
      promoImage->setSprite(promoSpriteList[static_cast<std::size_t>(promo.Id - 1)]);
      return;
    }
  }
  promoImage->gameObject().setActive(false);
}

void MainMenuManager::PromoteGame() {
  if (PromoDataController::Instance) {
    for (auto& entry : PromoDataController::Instance->playerData.PromoListList) {
      // promo is a copy of the drawn entry, so the click has to be marked in the list itself,
      // matched by Id.
      if (entry.Id == promo.Id) entry.isPromoClicked = true;
    }
    try {
      PromoDataController::Instance->Save();
    } catch (const std::exception& error) {
      // The mark stays in memory after a failed save, so the refresh below still passes over this
      // game.
      engine::Debug::logWarning(std::string("MainMenuManager.PromoteGame: clicks not saved (") +
                                error.what() + "); kept for the next save");
    }
  }
  if (promo.gameLink && isWebLink(*promo.gameLink)) {
    engine::Application::openURL(*promo.gameLink);
  } else {
    engine::refuseData("promotion data", "game " + std::to_string(promo.Id) + " has no web link",
                       "nothing opened");
  }
  // Comes after the marking; otherwise the game just clicked could be drawn again.
  refreshPromoData();
  sendMenuEvent("PromoClicked");
}

void MainMenuManager::RateUs() {
  engine::Application::openURL(MConstants::RATE_US());
  sendMenuEvent("Rate Us");
}

void MainMenuManager::MoreGames() {
  showSubMenu(SubMenuNames::MORE_GAMES);
  sendMenuEvent("More Games");
}

void MainMenuManager::FB() {
  // The address comes from the settings, so it can change without touching this code.
  engine::Application::openURL(engine::Settings::getString("social.facebook"));
  sendMenuEvent("FB");
}

void MainMenuManager::YoutubeSubscribe() {
  engine::Application::openURL(engine::Settings::getString("social.youtube"));
  sendMenuEvent("Youtube");
}

void MainMenuManager::ShowLeaderBoard() { sendMenuEvent("Leaderboard"); }

void MainMenuManager::AdGold() {
  showSubMenu(SubMenuNames::FREE_GOLD_POPUP);
  sendMenuEvent("FreeGold", {{"position", "MainMenu"}});
}

void MainMenuManager::shareText() { engine::Host::shareText(subject, body); }

void MainMenuManager::UnlockedAll() {
  PlayerDataSerializeable& record = progress();
  // A record at level 9 with 250000 coins goes to level 15 and keeps its 250000.
  record.LastUnlockedLevel = std::max(record.LastUnlockedLevel, kUnlockedAllLevel);
  record.PlayerGold = std::max(record.PlayerGold, kUnlockedAllGold);
  saveProgress("MainMenuManager.UnlockedAll");
}

}  // namespace game
