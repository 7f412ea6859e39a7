#pragma once
// A rewarded video of the ad network; the same object loads each later video.
#include <memory>
#include <string>

#include "platform/ads/ad_slot.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/event.h"

namespace engine::ads {

class RewardedAd final : private detail::AdListener {
 public:
  explicit RewardedAd(std::string unitId);
  ~RewardedAd();
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  void loadAd(AdRequest request);
  bool isLoaded() const { return slot_->loaded; }
  // Shows it when loaded; the load is spent.
  void show();
  const std::string& unitId() const { return slot_->unitId(); }

  Event<> onAdLoaded;
  Event<> onAdFailedToLoad;
  Event<> onAdOpening;
  Event<> onUserEarnedReward;
  Event<> onAdClosed;

 private:
  void deliver(detail::AdEvent event) override;

  std::shared_ptr<detail::AdSlot> slot_;
};

}  // namespace engine::ads
