#pragma once
// The simulated network's ads as the desktop shows them: a shown interstitial or rewarded
// video covers the screen with a countdown and a close button, and ends through the
// network's own finishShow, so the game hears the callbacks a real network would raise.
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/ads/ad_types.h"
#include "platform/ui/rect.h"

namespace engine {

class AdOverlay {
 public:
  static constexpr float kRewardedSeconds = 5.0f;
  static constexpr float kInterstitialSeconds = 3.0f;

  // Once a frame, by real time (the game may be all but paused under the ad): a newly
  // shown ad starts its countdown; a countdown that runs out ends the ad watched to the
  // end, which grants a rewarded video.
  void update(float realSeconds);

  bool visible() const { return shown_.has_value(); }
  bool rewarded() const { return shown_ && shown_->rewarded; }
  const std::string& unitId() const;
  float secondsLeft() const { return shown_ ? shown_->left : 0.0f; }

  // A tap at a canvas point. While an ad is shown every tap is the ad's: one on the close
  // button ends it unwatched (a rewarded video then grants nothing). False when no ad is
  // shown, so the tap belongs to the game.
  bool tap(glm::vec2 canvasPoint);
  // Ends the shown ad at once, unwatched.
  void close();

  static Rect closeButton();  // on the reference canvas

 private:
  struct Shown {
    bool rewarded = false;
    std::string unitId;
    float left = 0.0f;
  };
  std::optional<Shown> shown_;
};

// Where a banner of that size and position lies on the reference canvas.
Rect bannerRect(ads::AdSize size, ads::AdPosition position);

}  // namespace engine
