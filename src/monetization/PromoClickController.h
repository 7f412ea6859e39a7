#pragma once
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "state/PromoDataSerializeableScript.h"

namespace game {

// The promotion image: shows a game the player has not clicked yet, and remembers the
// click in the promotion data file.
class PromoClickController : public engine::Behaviour {
 public:
  std::vector<std::string> promoSpriteList;  // entry Id - 1 pictures promotion Id
  PromoDataSerializeableScript promo;        // the one shown; Id 0 while none is
  engine::Ref<engine::Image> promoImage;

  void onEnable() override { refreshPromoData(); }

  // A bounded search for an unclicked promotion; the image hides when none turns up, or
  // when the one drawn has no picture.
  void refreshPromoData();
  // Bound to the image's button.
  void PromoteGame();

  // Links from the promotion file leave the game only as web pages.
  static bool isWebLink(const std::string& link);

 private:
  void hide();
};

}  // namespace game
