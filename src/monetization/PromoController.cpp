/*
 * Holds the game list in one object kept across scene loads.
 */
#include "monetization/PromoController.h"

namespace game {

void PromoController::awake() {
  instance = this;
  engine::dontDestroyOnLoad(gameObject());
}

const std::vector<AdsList>& PromoController::catalogue() {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<AdsList> kNone;
  return instance ? instance->adsList : kNone;
}

}  // namespace game
