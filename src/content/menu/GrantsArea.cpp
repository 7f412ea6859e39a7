/*
 * Builds the menu's pop-ups for coins, rewards, promotions and short notices. Most are sub-menus
 * that the main menu's manager knows by a SubMenuNames value and closes with CloseSubMenu. The
 * store and the rating prompt are instead plain panels on the canvas, built hidden and switched on
 * their own. The garage must be built before this, because the free-coins pop-up calls its
 * manager.
 */
#include "content/menu/GrantsArea.h"

#include <string>

#include "content/builders/Bindings.h"
#include "content/builders/Markers.h"
#include "content/builders/Widgets.h"
#include "menus/CongratsPopup.h"
#include "menus/LevelUpMenuManager.h"
#include "menus/MoreGames.h"
#include "menus/RateUIMenuManager.h"
#include "menus/Store.h"
#include "menus/VehicleMenuManager.h"

namespace game::content {
namespace {

constexpr engine::Rect kMessage{340, 180, 600, 120};
constexpr engine::Rect kClaim{540, 420, 200, 70};

// A pop-up button that does its work, then closes the pop-up.
void addClosingButton(const Menu& menu, engine::GameObject& popup, std::string name,
                      std::function<void()> onClick) {
  engine::Button& button = addButton(popup, std::move(name), kClaim, std::move(onClick));
  // A second listener on the same button, so onClick needn't close the pop-up itself. An onClick
  // that opens another sub-menu would meet this close in the same tap.
  button.addListener(call(*menu.manager, &MainMenuManager::CloseSubMenu));
}

// With closes false the pop-up gets no close button, so something other than the player's tap has
// to take it away.
void addNotice(const Menu& menu, SubMenuNames name, std::string text, bool closes = true) {
  engine::GameObject& popup = popupPanel(menu, name);
  addText(popup, "Message", kMessage, std::move(text));
  if (closes) addPopupClose(menu, popup);
}

void buildStore(const Menu& menu) {
  engine::GameObject& panel = addPanel(*menu.canvas, "Store", {190, 90, 900, 540}, "popup");
  panel.setActive(false);
  auto& store = panel.addComponent<Store>();
  addText(panel, "Title", {540, 110, 200, 50}, "Store");
  addButton(panel, "Gold1", {290, 250, 300, 200}, call(store, &Store::GiveGold1));
  // The amounts are labels only. GiveGold1 and GiveGold2 are called without a figure, so a change
  // to what they give must be repeated in these texts by hand.
  addText(panel, "Gold1Amount", {290, 460, 300, 50}, "10000");
  addButton(panel, "Gold2", {690, 250, 300, 200}, call(store, &Store::GiveGold2));
  addText(panel, "Gold2Amount", {690, 460, 300, 50}, "25000");
  // Captured by value in both handlers below, because they run long after this function's locals
  // are gone.
  engine::Ref<engine::GameObject> shown(&panel);
  addButton(panel, "Close", {1000, 100, 80, 80}, [shown] { shown->setActive(false); });
  // The opening button sits on the main menu, since one inside the hidden panel could not be
  // tapped.
  addButton(menuPanel(menu, MenuNames::MAIN_MENU), "Store", {1060, 90, 160, 60},
            [shown] { shown->setActive(true); });

  engine::GameObject& purchased = popupPanel(menu, SubMenuNames::COINSPURCHASED);
  addText(purchased, "Message", kMessage, "Coins added to your balance");
  // The Store component is on the store panel, but this text is on the purchase pop-up, so the
  // component reaches across to fill it.
  store.goldText = &addText(purchased, "Amount", {540, 300, 200, 60}, "");
  addClosingButton(menu, purchased, "Okay", call(store, &Store::OkayButton));
}

void buildRewards(const Menu& menu, const Garage& garage) {
  engine::GameObject& congratsPopup = popupPanel(menu, SubMenuNames::CONGRATS_POPUP);
  addText(congratsPopup, "Message", kMessage, "Congratulations! You earned");
  auto& congrats = congratsPopup.addComponent<CongratsPopup>();
  congrats.requiredCoins = &addText(congratsPopup, "Coins", {540, 300, 200, 60}, "");
  // This pop-up and the rank one below get no close button: Claim is the way out built here, so
  // leaving by it also gives the reward.
  addClosingButton(menu, congratsPopup, "Claim", call(congrats, &CongratsPopup::giveReward));

  engine::GameObject& levelUpPopup = popupPanel(menu, SubMenuNames::LEVEL_UP);
  addText(levelUpPopup, "Message", kMessage, "Rank up!");
  auto& levelUp = levelUpPopup.addComponent<LevelUpMenuManager>();
  levelUp.rankText = &addText(levelUpPopup, "Rank", {390, 300, 200, 60}, "");
  levelUp.requiredCoins = &addText(levelUpPopup, "Coins", {690, 300, 200, 60}, "");
  addClosingButton(menu, levelUpPopup, "Claim", call(levelUp, &LevelUpMenuManager::giveReward));

  engine::GameObject& freeGold = popupPanel(menu, SubMenuNames::FREE_GOLD_POPUP);
  addText(freeGold, "Message", kMessage, "Watch a video for free coins?");
  // Uses the garage's own handler for rewarded videos, the same one its FreeCoins buttons call.
  // The offer can be declined, so this pop-up also gets a close button.
  addClosingButton(menu, freeGold, "Watch",
                   call(*garage.garage, &VehicleMenuManager::ShowRewardedAdd));
  addPopupClose(menu, freeGold);
}

// Lays the promoted games out in one row, named Game1, Game2 and so on. With no games the pop-up
// still has its title and close button.
void buildMoreGames(const Menu& menu, const Promotions& promotions) {
  engine::GameObject& popup = popupPanel(menu, SubMenuNames::MORE_GAMES);
  auto& moreGames = popup.addComponent<MoreGames>();
  addText(popup, "Title", {440, 130, 400, 50}, "More Games");
  float x = 280;
  int number = 1;
  for (const AdsList& game : promotions.games) {
    const engine::Rect rect{x, 220, 160, 160};
    // Each button carries its own game's BundleId into the shared handler, which is how the
    // handler tells the games apart.
    engine::Button& button = addButton(popup, "Game" + std::to_string(number++), rect,
                                       call(moreGames, &MoreGames::oNMoreGames, game.BundleId));
    button.gameObject().addComponent<engine::Image>(game.Icon, rect);
    addText(button.gameObject(), "Name", {x, 390, 160, 40}, game.Name);
    // Buttons are 160 wide, so a step of 180 leaves a gap of 20: they start at x 280, 460, 640.
    // The row doesn't wrap.
    x += 180;
  }
  addPopupClose(menu, popup);
}

// One panel with two pages: Enjoy asks first, and Rate holds the request to rate. Their questions
// use the same rectangle, so the pages are to be shown one at a time, and the component keeps a
// reference to each for that.
void buildRatePrompt(const Menu& menu) {
  engine::GameObject& rate = addPanel(*menu.canvas, "RateUs", {340, 160, 600, 400}, "popup");
  rate.setActive(false);
  auto& prompt = rate.addComponent<RateUIMenuManager>();
  prompt.UI1 = &addChild(rate, "Enjoy");
  addText(*prompt.UI1, "Question", {370, 200, 540, 100}, "Do you enjoy the game?");
  addButton(*prompt.UI1, "Yes", {430, 420, 180, 70},
            call(prompt, &RateUIMenuManager::enjoyingGame));
  // No on this page and Close on the next share one handler, while Never has its own.
  addButton(*prompt.UI1, "No", {670, 420, 180, 70}, call(prompt, &RateUIMenuManager::closeRateUs));
  prompt.UI2 = &addChild(rate, "Rate");
  addText(*prompt.UI2, "Question", {370, 200, 540, 100}, "Please rate us in the store!");
  addButton(*prompt.UI2, "Rate", {370, 420, 160, 70}, call(prompt, &RateUIMenuManager::RateUSURL));
  addButton(*prompt.UI2, "Never", {560, 420, 160, 70},
            call(prompt, &RateUIMenuManager::NeverShoRateUS));
  addButton(*prompt.UI2, "Close", {750, 420, 160, 70},
            call(prompt, &RateUIMenuManager::closeRateUs));
}

}  // namespace

// Fills in the whole group in one call. The last five are plain notices without a component, so
// their texts are fixed here.
void buildGrants(const Menu& menu, const Garage& garage, const Promotions& promotions) {
  buildStore(menu);
  buildRewards(menu, garage);
  buildMoreGames(menu, promotions);
  buildRatePrompt(menu);
  addNotice(menu, SubMenuNames::LEVEL_UNLOCK_POPUP, "Level unlocked!");
  addNotice(menu, SubMenuNames::NO_VIDEO_POPUP,
            "No video is available right now. Try again later.");
  addNotice(menu, SubMenuNames::VIEWING_AD, "Showing an ad...", false);  // the ad closes it
  addNotice(menu, SubMenuNames::AdsPurchased, "Ads removed. Thank you!");
  addNotice(menu, SubMenuNames::NO_INTERNET_POP, "No internet connection.");
}

}  // namespace game::content
