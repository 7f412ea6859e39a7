/*
 * Removes the ad banner on enable and requests it again on disable, if an ads manager exists, and
 * opens store pages built by storeDetailsPage.
 */
#include "menus/MoreGames.h"

#include "monetization/AdsManager.h"
#include "platform/device/application.h"
#include "state/StoreLink.h"

namespace game {

void MoreGames::onEnable() {
  if (AdsManager::instance) AdsManager::instance->RemoveBanner();
}

void MoreGames::onDisable() {
  if (AdsManager::instance) AdsManager::instance->RequestBanner();
}

void MoreGames::oNMoreGames(const std::string& URL) {
  engine::Application::openURL(storeDetailsPage(URL));
}

}  // namespace game
