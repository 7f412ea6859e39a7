/*
 * Passes a banner's calls to the simulated network and raises its events when the answers come
 * back. The slot is shared with the network's queued tasks and can outlive the banner, so it is
 * detached when the banner ends.
 */
#include "platform/ads/banner_view.h"

#include "platform/ads/simulated_network.h"

namespace engine::ads {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : size_(size),
      position_(position),
      slot_(std::make_shared<detail::AdSlot>(detail::AdKind::Banner, std::move(unitId),
                                             static_cast<detail::AdListener&>(*this))) {
  SimulatedNetwork::instance().adObjectMade();
  SimulatedNetwork::instance().bannerMade(*this);
}

BannerView::~BannerView() {
  // Unregisters first, so the network stops listing the banner before its members go.
  SimulatedNetwork::instance().bannerGone(*this);
  slot_->detach();
  SimulatedNetwork::instance().adObjectGone();
}

void BannerView::loadAd(AdRequest) {
  if (!destroyed_) SimulatedNetwork::instance().load(slot_);
}

void BannerView::show() {
  if (destroyed_) return;
  SimulatedNetwork::instance().record("show banner " + unitId());
  slot_->hidden = false;
}

void BannerView::hide() {
  if (destroyed_) return;
  SimulatedNetwork::instance().record("hide banner " + unitId());
  slot_->hidden = true;
}

void BannerView::setPosition(AdPosition position) { position_ = position; }

void BannerView::destroy() {
  // The exchange lets the first call alone detach. The banner stays registered until its
  // destructor, but visible() is false from here on.
  if (destroyed_.exchange(true)) return;
  slot_->detach();
}

// Runs under the network's lock in visibleBanners, so it must not call the network.
bool BannerView::visible() const { return !destroyed_ && slot_->loaded && !slot_->hidden; }

void BannerView::deliver(detail::AdEvent event) {
  if (event == detail::AdEvent::Loaded) onAdLoaded.raise();
  if (event == detail::AdEvent::FailedToLoad) onAdFailedToLoad.raise();
}

}  // namespace engine::ads
