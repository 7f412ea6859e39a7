#pragma once
// A banner of the ad network: visible once it has loaded, until hide().
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/ad_slot.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/event.h"

namespace engine::ads {

class BannerView final : private detail::AdListener {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void loadAd(AdRequest request);
  void show();
  void hide();
  void setPosition(AdPosition position);
  // Hidden for good; no callback of it runs any more and later calls do nothing.
  void destroy();

  bool visible() const;
  AdPosition position() const { return position_; }
  AdSize size() const { return size_; }
  const std::string& unitId() const { return slot_->unitId(); }

  Event<> onAdLoaded;
  Event<> onAdFailedToLoad;

 private:
  void deliver(detail::AdEvent event) override;

  const AdSize size_;
  std::atomic<AdPosition> position_;
  std::atomic<bool> destroyed_{false};
  std::shared_ptr<detail::AdSlot> slot_;
};

}  // namespace engine::ads
