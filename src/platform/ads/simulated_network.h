#pragma once
// The ad network behind the facades, simulated in the process. One worker thread answers
// every load after the configured latency and raises every callback, on that thread, as a
// real network's SDK does; a shown full-screen ad stays on screen until finishShow. Tests
// and the desktop build drive it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ads/ad_slot.h"
#include "platform/ads/ad_types.h"

namespace engine::ads {

class BannerView;

class SimulatedNetwork {
 public:
  static SimulatedNetwork& instance();
  ~SimulatedNetwork();
  SimulatedNetwork(const SimulatedNetwork&) = delete;
  SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

  // Nothing loaded or pending, fill on, latency 0, one ready adapter "Simulated", an
  // empty call log. Waits for a callback in progress.
  void reset();
  void setAdapters(std::vector<AdapterStatus> adapters);  // what initialize reports
  void setFill(bool fills);                               // the default for every unit
  void setFill(const std::string& unitId, bool fills);    // wins over the default
  void setLatency(double seconds);                        // between a call and its callback

  // Every call the game made, in order: "initialize", "load banner <unit>",
  // "load interstitial <unit>", "load rewarded <unit>", "show interstitial <unit>",
  // "show rewarded <unit>", "show banner <unit>", "hide banner <unit>".
  std::vector<std::string> calls() const;
  void clearCalls();     // a long run's record starts over
  bool showing() const;  // a full-screen ad is on screen
  // Ends the shown ad: watched to the end grants (earned-reward, then closed, or the other
  // order when rewardFirst is false); not watched only closes. Nothing showing: nothing.
  void finishShow(bool watchedToEnd = true, bool rewardFirst = true);
  // Returns once every callback due so far has run and the network thread is idle. Not
  // from a callback.
  void flush();

  // What the desktop build draws: the banners on screen, in the order they were made, and
  // the full-screen ad on screen.
  struct BannerOnScreen {
    std::string unitId;
    AdSize size;
    AdPosition position;
  };
  std::vector<BannerOnScreen> visibleBanners() const;
  struct ShownAd {
    bool rewarded;
    std::string unitId;
  };
  std::optional<ShownAd> shownAd() const;

  // Ad objects made and not yet destroyed.
  int liveAdObjects() const;
  // Callbacks scheduled and not yet run.
  std::size_t pendingCallbacks() const;

 private:
  friend class BannerView;
  friend class InterstitialAd;
  friend class RewardedAd;
  friend struct MobileAds;
  using Clock = std::chrono::steady_clock;
  using Task = std::function<void()>;

  SimulatedNetwork();
  void record(std::string call);
  void initialize(std::function<void(const std::vector<AdapterStatus>&)> done);
  void load(const std::shared_ptr<detail::AdSlot>& slot);
  void showFullScreen(const std::shared_ptr<detail::AdSlot>& slot);
  void adObjectMade();
  void adObjectGone();
  void bannerMade(const BannerView& banner);
  void bannerGone(const BannerView& banner);

  void schedule(Task task);                        // under mutex_
  bool fillsFor(const std::string& unitId) const;  // under mutex_
  bool anythingDue() const;                        // under mutex_
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the worker: new work or stopping
  std::condition_variable idle_;  // flush and reset: a callback finished
  std::map<std::pair<Clock::time_point, std::uint64_t>, Task> due_;
  std::uint64_t sequence_ = 0;
  bool busy_ = false;
  bool stopping_ = false;

  std::vector<AdapterStatus> adapters_;
  bool fill_ = true;
  std::map<std::string, bool> fillByUnit_;
  Clock::duration latency_{};
  std::vector<std::string> calls_;
  std::shared_ptr<detail::AdSlot> showing_;
  int liveAdObjects_ = 0;
  std::vector<const BannerView*> banners_;  // live ones; each unregisters as it goes

  std::thread worker_;  // last: starts once everything above is made
};

}  // namespace engine::ads
