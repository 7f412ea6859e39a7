/*
 * Passes network answers to the ad object under a lock that detach() also takes.
 */
#include "platform/ads/ad_slot.h"

namespace engine::ads::detail {

const char* kindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
  }
  return "ad";
}

void AdSlot::answerLoad(bool filled) {
  std::lock_guard lock(guard_);
  if (!owner_) return;
  if (filled) hidden = false;  // a banner shows itself once it has loaded
  // Both flags are set before the event, so a handler already sees the new state.
  loaded = filled;
  owner_->deliver(filled ? AdEvent::Loaded : AdEvent::FailedToLoad);
}

void AdSlot::deliver(AdEvent event) {
  // Held while the handlers run, which makes a detach() on another thread wait.
  std::lock_guard lock(guard_);
  if (owner_) owner_->deliver(event);
}

void AdSlot::detach() {
  std::lock_guard lock(guard_);
  owner_ = nullptr;
  loaded = false;
}

}  // namespace engine::ads::detail
