#pragma once
// A full-screen ad of the ad network, shown once per load.
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/ad_slot.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/event.h"

namespace engine::ads {

class InterstitialAd final : private detail::AdListener {
 public:
  explicit InterstitialAd(std::string unitId);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  void loadAd(AdRequest request);
  bool isLoaded() const { return slot_->loaded; }
  // Shows it when loaded; the load is spent.
  void show();
  // No callback of it runs any more and later calls do nothing.
  void destroy();
  const std::string& unitId() const { return slot_->unitId(); }

  Event<> onAdLoaded;
  Event<> onAdFailedToLoad;
  Event<> onAdClosed;

 private:
  void deliver(detail::AdEvent event) override;

  std::atomic<bool> destroyed_{false};
  std::shared_ptr<detail::AdSlot> slot_;
};

}  // namespace engine::ads
