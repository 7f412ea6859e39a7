/*
 * Connects a rewarded video to the simulated network through a shared slot, and raises one event
 * for each kind of answer. A show spends the load, so each further video needs another loadAd.
 * There is no destroy() here, so the slot is detached in the destructor.
 */
#include "platform/ads/rewarded_ad.h"

#include "platform/ads/simulated_network.h"

namespace engine::ads {

RewardedAd::RewardedAd(std::string unitId)
    : slot_(std::make_shared<detail::AdSlot>(detail::AdKind::Rewarded, std::move(unitId),
                                             static_cast<detail::AdListener&>(*this))) {
  SimulatedNetwork::instance().adObjectMade();
}

RewardedAd::~RewardedAd() {
  slot_->detach();
  SimulatedNetwork::instance().adObjectGone();
}

void RewardedAd::loadAd(AdRequest) { SimulatedNetwork::instance().load(slot_); }

void RewardedAd::show() { SimulatedNetwork::instance().showFullScreen(slot_); }

// EarnedReward may come before or after Closed, as finishShow decides, so a handler must not take
// Closed for the last event.
void RewardedAd::deliver(detail::AdEvent event) {
  switch (event) {
    case detail::AdEvent::Loaded:
      return onAdLoaded.raise();
    case detail::AdEvent::FailedToLoad:
      return onAdFailedToLoad.raise();
    case detail::AdEvent::Opening:
      return onAdOpening.raise();
    case detail::AdEvent::EarnedReward:
      return onUserEarnedReward.raise();
    case detail::AdEvent::Closed:
      return onAdClosed.raise();
  }
}

}  // namespace engine::ads
