/*
 * Passes a full-screen ad's loads and shows to the simulated network and raises events from the
 * answers, which arrive on the network's thread.
 */
#include "platform/ads/interstitial_ad.h"

#include "platform/ads/simulated_network.h"

namespace engine::ads {

InterstitialAd::InterstitialAd(std::string unitId)
    : slot_(std::make_shared<detail::AdSlot>(detail::AdKind::Interstitial, std::move(unitId),
                                             static_cast<detail::AdListener&>(*this))) {
  SimulatedNetwork::instance().adObjectMade();
}

InterstitialAd::~InterstitialAd() {
  slot_->detach();
  SimulatedNetwork::instance().adObjectGone();
}

void InterstitialAd::loadAd(AdRequest) {
  if (!destroyed_) SimulatedNetwork::instance().load(slot_);
}

void InterstitialAd::show() {
  if (!destroyed_) SimulatedNetwork::instance().showFullScreen(slot_);
}

void InterstitialAd::destroy() {
  // An ad already on screen stays there, because the network holds the slot itself until
  // finishShow.
  if (!destroyed_.exchange(true)) slot_->detach();
}

// The network schedules Opening and EarnedReward for rewarded slots only, so they have no branch
// here.
void InterstitialAd::deliver(detail::AdEvent event) {
  if (event == detail::AdEvent::Loaded) onAdLoaded.raise();
  if (event == detail::AdEvent::FailedToLoad) onAdFailedToLoad.raise();
  if (event == detail::AdEvent::Closed) onAdClosed.raise();
}

}  // namespace engine::ads
