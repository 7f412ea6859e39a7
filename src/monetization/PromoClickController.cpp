/*
 * Picks an unclicked promotion from the saved record, shows its picture, and on a tap marks it
 * clicked, saves, opens its link and moves on to another. The promo member is a copy of the entry
 * on display, and its Id ties the tap back to the record.
 */
#include "monetization/PromoClickController.h"

#include <exception>

#include "monetization/EngineAnalyticsScript.h"
#include "monetization/PromoDataController.h"
#include "monetization/PromoDraw.h"
#include "platform/core/errors.h"
#include "platform/device/application.h"

namespace game {

void PromoClickController::refreshPromoData() {
  if (!PromoDataController::Instance) return hide();
  const auto& saved = PromoDataController::Instance->playerData.PromoListList;
  std::optional<std::size_t> drawn =
      drawUntil(saved.size(), [&](std::size_t i) { return !saved[i].isPromoClicked; });
  if (!drawn) return hide();
  const PromoDataSerializeableScript& entry = saved[*drawn];
  // With 3 pictures, Ids 1 to 3 pass while 0 and 4 hide the image. Testing for less than 1 first
  // keeps a negative Id out of the unsigned cast.
  if (entry.Id < 1 || static_cast<std::size_t>(entry.Id) > promoSpriteList.size()) {
    engine::refuseData("promotion data",
                       "promotion " + std::to_string(entry.Id) + " has no picture",
                       "the promotion image is hidden");
    return hide();
  }
  promo = entry;
  promoImage->gameObject().setActive(true);
  promoImage->setSprite(promoSpriteList[static_cast<std::size_t>(promo.Id - 1)]);
}

void PromoClickController::PromoteGame() {
  if (promo.Id < 1 || !PromoDataController::Instance) return;  // nothing shown
  PromoDataController& data = *PromoDataController::Instance;
  for (auto& entry : data.playerData.PromoListList) {
    // Entries that share the Id are all marked, so a duplicate does not bring the promotion back.
    if (entry.Id == promo.Id) entry.isPromoClicked = true;
  }
  try {
    data.Save();
  } catch (const std::exception& error) {
    engine::Debug::logWarning(std::string("PromoClickController.PromoteGame: clicks not saved (") +
                              error.what() + "); kept for the next save");
  }
  if (promo.gameLink && isWebLink(*promo.gameLink)) {
    engine::Application::openURL(*promo.gameLink);
  } else {
    engine::refuseData("promotion data",
                       "promotion " + std::to_string(promo.Id) + " has no web link",
                       "nothing opened");
  }
  // Must follow the link step, because it replaces promo.
  refreshPromoData();
  if (EngineAnalyticsScript::instance)
    EngineAnalyticsScript::instance->AddEngineEvent("PromoClicked");
}

bool PromoClickController::isWebLink(const std::string& link) {
  return link.starts_with("https://") || link.starts_with("http://");
}

void PromoClickController::hide() {
  // Resets the Id to 0, which makes PromoteGame() return early.
  promo = {};
  promoImage->gameObject().setActive(false);
}

}  // namespace game
