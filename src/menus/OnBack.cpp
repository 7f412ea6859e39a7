/*
 * Removes the ad banner on enable and does not request it back.
 */
#include "menus/OnBack.h"

#include "monetization/AdsManager.h"

namespace game {

void OnBack::onEnable() {
  if (AdsManager::instance) AdsManager::instance->RemoveBanner();
}

}  // namespace game
