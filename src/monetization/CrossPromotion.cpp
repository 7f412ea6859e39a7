#include "monetization/CrossPromotion.h"

#include "monetization/PromoController.h"
#include "monetization/PromoDraw.h"
#include "monetization/VarnAnalysisManager.h"
#include "platform/device/application.h"
#include "state/StoreLink.h"

namespace game {

void CrossPromotion::Setup() {
  const auto& games = PromoController::catalogue();
  std::optional<std::size_t> drawn = drawIndex(games.size());
  if (!drawn) {
    // Nothing to show: a blank panel would only stand in the player's way.
    bundleID.clear();
    OnClose();
    return;
  }
  randomIndex = static_cast<int>(*drawn);
  const AdsList& game = games[*drawn];
  bundleID = game.BundleId;
  myIconImage->setSprite(game.Icon);
  rectangleImage->setSprite(game.RectangleIcon);
  rectangleImage->setEnabled(!game.RectangleIcon.empty());
  gameName->setText(game.Name);
  punchLine->setText(game.PunchLine);
  rating->setText(game.Rating);
}

void CrossPromotion::OnInstallClick() {
  // A second tap before the panel is gone at the end of the frame opens nothing more.
  if (gameObject().isDestroyRequested()) return;
  if (!bundleID.empty()) {
    engine::Application::openURL(storeDetailsPage(bundleID));
    if (VarnAnalysisManager::Instance) {
      VarnAnalysisManager::Instance->CustomeAdAnalysis("Cross_Promo_Click");
    }
  }
  OnClose();
}

void CrossPromotion::OnClose() { engine::destroy(gameObject()); }

}  // namespace game
