/*
 * Draws a game each time the button is enabled, and another shortly after each tap that opens a
 * store page. The bundleID set by Setup() links the steps: while it is empty, no display is
 * reported and a tap does nothing.
 */
#include "monetization/PromoButton.h"

#include "monetization/PromoController.h"
#include "monetization/PromoDraw.h"
#include "monetization/VarnAnalysisManager.h"
#include "platform/device/application.h"
#include "state/StoreLink.h"

namespace game {
namespace {

void report(const char* adType) {
  if (VarnAnalysisManager::Instance) VarnAnalysisManager::Instance->CustomeAdAnalysis(adType);
}

}  // namespace

void PromoButton::start() {
  button->addListener([self = engine::Ref<PromoButton>(this)] {
    if (self) self->OnButtonClick();
  });
}

void PromoButton::onEnable() {
  Setup();
  if (!bundleID.empty()) report("Native_Promo");
}

void PromoButton::Setup() {
  const auto& games = PromoController::catalogue();
  std::optional<std::size_t> drawn = drawIndex(games.size());
  if (!drawn) return showNothing();
  const auto hasWide = [&](std::size_t i) { return !games[i].RectangleIcon.empty(); };
  if (RectangleIcon && !hasWide(*drawn)) {
    // With 5 games this makes up to 20 further draws. If none has a wide picture, the first draw
    // stands.
    if (auto found = drawUntil(games.size(), hasWide)) drawn = found;
  }
  const AdsList& game = games[*drawn];
  // Tested again because the search may have failed, leaving a game with just the square icon.
  const bool wide = RectangleIcon && hasWide(*drawn);
  randomIndex = static_cast<int>(*drawn);
  bundleID = game.BundleId;
  myIconImage->setSprite(wide ? game.RectangleIcon : game.Icon);
  myIconImage->setEnabled(true);
  button->setInteractable(true);
}

void PromoButton::OnButtonClick() {
  if (bundleID.empty()) return;
  engine::Application::openURL(storeDetailsPage(bundleID));
  // Until the delay ends the old game stays, so another tap opens the same page.
  invoke("Setup", kNextGameDelay, [this] { Setup(); });
  report("Native_Promo_click");
}

void PromoButton::showNothing() {
  bundleID.clear();
  myIconImage->setEnabled(false);
  button->setInteractable(false);
}

}  // namespace game
