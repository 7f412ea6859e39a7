#pragma once
// What an ad object shares with the network thread. The ad object owns the handlers; the
// slot outlives it while the network still holds an answer for it, and an answer that
// arrives after the ad object has let go is dropped.
#include <atomic>
#include <mutex>
#include <string>

namespace engine::ads::detail {

enum class AdKind { Banner, Interstitial, Rewarded };
enum class AdEvent { Loaded, FailedToLoad, Opening, EarnedReward, Closed };

// "banner", "interstitial", "rewarded": the words of the network's call log.
const char* kindName(AdKind kind);

// The ad object's side: raises its own events for the network.
class AdListener {
 public:
  virtual void deliver(AdEvent event) = 0;

 protected:
  ~AdListener() = default;
};

class AdSlot {
 public:
  AdSlot(AdKind kind, std::string unitId, AdListener& owner)
      : kind_(kind), unitId_(std::move(unitId)), owner_(&owner) {}

  AdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }

  // Network thread: the answer to a load, then its event.
  void answerLoad(bool filled);
  // Network thread: runs the owner's handlers unless the owner has let go.
  void deliver(AdEvent event);
  // The owner lets go: a delivery in progress finishes first, none follows.
  void detach();

  std::atomic<bool> loaded{false};
  std::atomic<bool> hidden{false};  // banners: hidden by the game since the last load

 private:
  const AdKind kind_;
  const std::string unitId_;
  // Recursive: a handler may let go of its own ad while it runs.
  std::recursive_mutex guard_;
  AdListener* owner_;  // under guard_
};

}  // namespace engine::ads::detail
