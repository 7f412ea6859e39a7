#include "content/PromoWidgets.h"

#include "content/builders/Bindings.h"
#include "content/builders/Markers.h"
#include "content/builders/Widgets.h"
#include "monetization/PromoButton.h"
#include "monetization/PromoClickController.h"

namespace game::content {

PromoButton& addPromoButton(engine::GameObject& parent, std::string name, engine::Rect rect,
                            bool wide) {
  // The button's listener is the promotion button's own, added when it starts.
  engine::Button& button = addButton(parent, std::move(name), rect);
  engine::Image& icon = addImage(button.gameObject(), "Icon", rect);
  auto& promo = button.gameObject().addComponent<PromoButton>();
  promo.button = &button;
  promo.myIconImage = &icon;
  promo.RectangleIcon = wide;
  return promo;
}

PromoClickController& addPromoImage(engine::GameObject& parent, std::string name, engine::Rect rect,
                                    std::vector<std::string> pictures) {
  // The controller stays on an object of its own while it hides and shows the image.
  engine::GameObject& holder = addWidgetObject(parent, std::move(name), rect, "addPromoImage");
  auto& controller = holder.addComponent<PromoClickController>();
  controller.promoSpriteList = std::move(pictures);
  engine::Button& button =
      addButton(holder, "Image", rect, call(controller, &PromoClickController::PromoteGame));
  controller.promoImage = &button.gameObject().addComponent<engine::Image>("", rect);
  return controller;
}

}  // namespace game::content
