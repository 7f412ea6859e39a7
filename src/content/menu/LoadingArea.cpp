/*
 * Fills the loading pop-up and places the Loading component on the pop-up itself, handing it the
 * bar, car, percentage and ad panel to work with.
 */
#include "content/menu/LoadingArea.h"

#include "content/builders/Widgets.h"
#include "menus/Loading.h"

namespace game::content {

void buildLoading(const Menu& menu) {
  engine::GameObject& popup = popupPanel(menu, SubMenuNames::LOADING);
  auto& loading = popup.addComponent<Loading>();
  addText(popup, "Message", {440, 160, 400, 60}, "Loading...");
  engine::Image& bar = addImage(popup, "Bar", {340, 480, 600, 30}, "loading-bar");
  bar.setFillAmount(0.1f);  // a bar at 0.01 or less would never move
  loading.LoadingImage = &bar.gameObject();
  loading.LoadingCar = &addImage(popup, "Car", {340, 400, 120, 70}, "loading-car").gameObject();
  loading.text = &addText(popup, "Percent", {960, 475, 80, 40}, "0%");
  engine::GameObject& ownAd = addPanel(popup, "OwnAd", {440, 240, 400, 140}, "own-ad");
  // Hidden from the start; the component keeps the reference through which the panel can be shown.
  ownAd.setActive(false);
  loading.CustomNativeAd = &ownAd;
}

}  // namespace game::content
