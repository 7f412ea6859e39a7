/*
 * Follows the ad the simulated network reports as shown and decides when it ends. update polls the
 * network and copies a new ad into shown_, which the getters, tap and close then read. Both ways
 * out clear shown_ and call finishShow, with true for a finished countdown and false for an early
 * close.
 */
#include "platform/render/ad_overlay.h"

#include "platform/ads/simulated_network.h"
#include "platform/ui/canvas.h"

namespace engine {

void AdOverlay::update(float realSeconds) {
  ads::SimulatedNetwork& network = ads::SimulatedNetwork::instance();
  const std::optional<ads::SimulatedNetwork::ShownAd> now = network.shownAd();
  if (!now) {  // ended elsewhere (a test, a reset): nothing of it stays on screen
    shown_.reset();
    return;
  }
  if (!shown_ || shown_->unitId != now->unitId || shown_->rewarded != now->rewarded) {
    shown_ =
        Shown{now->rewarded, now->unitId, now->rewarded ? kRewardedSeconds : kInterstitialSeconds};
    return;  // the countdown starts with the first frame the ad is seen
  }
  // A negative or NaN frame time counts as 0, so the countdown can't grow.
  shown_->left -= realSeconds > 0 ? realSeconds : 0.0f;
  if (shown_->left > 0) return;
  // Cleared before finishShow, so whatever that call sets off already finds no ad visible here.
  shown_.reset();
  network.finishShow(true);
}

const std::string& AdOverlay::unitId() const {
  // The function returns a reference, so the empty answer needs a string that outlives the call.
  static const std::string kNone;
  return shown_ ? shown_->unitId : kNone;
}

bool AdOverlay::tap(glm::vec2 canvasPoint) {
  if (!shown_) return false;
  if (closeButton().contains(canvasPoint)) close();
  return true;
}

void AdOverlay::close() {
  if (!shown_) return;
  shown_.reset();
  ads::SimulatedNetwork::instance().finishShow(false);
}

Rect AdOverlay::closeButton() { return {Canvas::kReferenceWidth - 100, 20, 80, 80}; }

Rect bannerRect(ads::AdSize size, ads::AdPosition position) {
  using ads::AdPosition;
  const float w = size.width == ads::AdSize::kFullWidth ? Canvas::kReferenceWidth
                                                        : static_cast<float>(size.width);
  const float h = static_cast<float>(size.height);
  // The largest x and y that keep the banner on the canvas; half of each centres it. At full width
  // right is 0, so left, centre and right coincide.
  const float right = Canvas::kReferenceWidth - w, bottom = Canvas::kReferenceHeight - h;
  switch (position) {
    case AdPosition::Top:
      return {right / 2, 0, w, h};
    case AdPosition::Bottom:
      return {right / 2, bottom, w, h};
    case AdPosition::TopLeft:
      return {0, 0, w, h};
    case AdPosition::TopRight:
      return {right, 0, w, h};
    case AdPosition::BottomLeft:
      return {0, bottom, w, h};
    case AdPosition::BottomRight:
      return {right, bottom, w, h};
    case AdPosition::Center:
      break;
  }
  return {right / 2, bottom / 2, w, h};
}

}  // namespace engine
