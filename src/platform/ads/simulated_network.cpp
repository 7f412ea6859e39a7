/*
 * Simulates an ad network in the process: calls from the game are logged and become tasks that one
 * worker thread runs when they fall due. One mutex guards the queue, the settings, the log and the
 * shown ad; it is released while a task runs, so callbacks may call back in. A loaded full-screen
 * ad goes on screen in showFullScreen and stays until finishShow queues its closing events. flush
 * and reset wait for the worker, so they belong on other threads.
 */
#include "platform/ads/simulated_network.h"

#include <algorithm>
#include <exception>

#include "platform/ads/banner_view.h"
#include "platform/core/debug.h"
#include "platform/core/errors.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/process_reset.h"

namespace engine::ads {
namespace {

// A handler that throws must not end the network thread; the log is the main thread's.
void runReported(const std::function<void()>& task) {
  try {
    task();
  } catch (const std::exception& e) {
    // The text is copied because e ends with this handler, while the posted task may run later.
    MainThreadQueue::post([what = std::string(e.what())] {
      Debug::logError("Exception in an ad network callback: " + what);
    });
  }
}

// The lambda looks the network up when it runs, so registering it does not itself start the
// worker.
const bool registered = ProcessReset::add([] { SimulatedNetwork::instance().reset(); });

}  // namespace

SimulatedNetwork& SimulatedNetwork::instance() {
  static SimulatedNetwork network;
  return network;
}

SimulatedNetwork::SimulatedNetwork() : adapters_{{"Simulated", true}}, worker_([this] { run(); }) {
  (void)registered;
}

SimulatedNetwork::~SimulatedNetwork() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so the worker cannot miss it between its check and its wait. A running
    // task finishes; queued ones are dropped.
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SimulatedNetwork::reset() {
  std::unique_lock lock(mutex_);
  // Cleared before the wait, which releases the lock and would let the worker take the next old
  // task. The banner list and object count are kept, as they follow objects that still exist.
  due_.clear();
  idle_.wait(lock, [this] { return !busy_; });
  adapters_ = {{"Simulated", true}};
  fill_ = true;
  fillByUnit_.clear();
  latency_ = {};
  calls_.clear();
  showing_.reset();
}

void SimulatedNetwork::setAdapters(std::vector<AdapterStatus> adapters) {
  std::lock_guard lock(mutex_);
  adapters_ = std::move(adapters);
}

void SimulatedNetwork::setFill(bool fills) {
  std::lock_guard lock(mutex_);
  fill_ = fills;
}

void SimulatedNetwork::setFill(const std::string& unitId, bool fills) {
  std::lock_guard lock(mutex_);
  fillByUnit_[unitId] = fills;
}

void SimulatedNetwork::setLatency(double seconds) {
  std::lock_guard lock(mutex_);
  // Negative and NaN seconds both give 0. Queued tasks keep their time, so after a change from 2
  // seconds to 0 a new load can be answered before an older one.
  latency_ = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(seconds > 0 ? seconds : 0));
}

std::vector<std::string> SimulatedNetwork::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void SimulatedNetwork::clearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

bool SimulatedNetwork::showing() const {
  std::lock_guard lock(mutex_);
  return showing_ != nullptr;
}

void SimulatedNetwork::finishShow(bool watchedToEnd, bool rewardFirst) {
  std::lock_guard lock(mutex_);
  if (!showing_) return;
  // The screen is free before the callbacks run, so a Closed handler can show the next loaded ad.
  std::shared_ptr<detail::AdSlot> shown = std::exchange(showing_, nullptr);
  auto raise = [shown](detail::AdEvent event) { return [shown, event] { shown->deliver(event); }; };
  bool grants = watchedToEnd && shown->kind() == detail::AdKind::Rewarded;
  // For a rewarded ad, finishShow(true, false) queues Closed, then EarnedReward; for an
  // interstitial it queues Closed alone.
  if (grants && rewardFirst) schedule(raise(detail::AdEvent::EarnedReward));
  schedule(raise(detail::AdEvent::Closed));
  if (grants && !rewardFirst) schedule(raise(detail::AdEvent::EarnedReward));
}

void SimulatedNetwork::flush() {
  // A callback waiting here would wait for itself, as busy_ stays true until it returns.
  if (std::this_thread::get_id() == worker_.get_id()) {
    throwUsage("SimulatedNetwork", "flush", nullptr, "called from a network callback");
  }
  std::unique_lock lock(mutex_);
  // Tasks due later do not hold it up: with a latency of 2 seconds, a flush right after a lone
  // load returns before the answer.
  idle_.wait(lock, [this] { return !busy_ && !anythingDue(); });
}

std::vector<SimulatedNetwork::BannerOnScreen> SimulatedNetwork::visibleBanners() const {
  std::lock_guard lock(mutex_);
  std::vector<BannerOnScreen> out;
  // The lock keeps the listed banners alive, since each destructor needs it in bannerGone before
  // going on.
  for (const BannerView* banner : banners_) {
    if (banner->visible()) out.push_back({banner->unitId(), banner->size(), banner->position()});
  }
  return out;
}

std::optional<SimulatedNetwork::ShownAd> SimulatedNetwork::shownAd() const {
  std::lock_guard lock(mutex_);
  if (!showing_) return std::nullopt;
  return ShownAd{showing_->kind() == detail::AdKind::Rewarded, showing_->unitId()};
}

void SimulatedNetwork::bannerMade(const BannerView& banner) {
  std::lock_guard lock(mutex_);
  banners_.push_back(&banner);
}

void SimulatedNetwork::bannerGone(const BannerView& banner) {
  std::lock_guard lock(mutex_);
  std::erase(banners_, &banner);
}

int SimulatedNetwork::liveAdObjects() const {
  std::lock_guard lock(mutex_);
  return liveAdObjects_;
}

std::size_t SimulatedNetwork::pendingCallbacks() const {
  std::lock_guard lock(mutex_);
  // A running task is not counted, as the worker erases it first.
  return due_.size();
}

void SimulatedNetwork::record(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

void SimulatedNetwork::initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  std::lock_guard lock(mutex_);
  calls_.emplace_back("initialize");
  schedule([done = std::move(done), adapters = adapters_] {
    if (done) done(adapters);
  });
}

void SimulatedNetwork::load(const std::shared_ptr<detail::AdSlot>& slot) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::string("load ") + detail::kindName(slot->kind()) + " " + slot->unitId());
  // Decided when asked, so a test's fill setting applies to the loads that follow it.
  schedule([slot, filled = fillsFor(slot->unitId())] { slot->answerLoad(filled); });
}

void SimulatedNetwork::showFullScreen(const std::shared_ptr<detail::AdSlot>& slot) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::string("show ") + detail::kindName(slot->kind()) + " " + slot->unitId());
  // An ad that is not loaded, or one asked for over another, shows nothing.
  if (showing_ || !slot->loaded.exchange(false)) return;
  showing_ = slot;
  if (slot->kind() == detail::AdKind::Rewarded) {
    schedule([slot] { slot->deliver(detail::AdEvent::Opening); });
  }
}

void SimulatedNetwork::adObjectMade() {
  std::lock_guard lock(mutex_);
  ++liveAdObjects_;
}

void SimulatedNetwork::adObjectGone() {
  std::lock_guard lock(mutex_);
  --liveAdObjects_;
}

void SimulatedNetwork::schedule(Task task) {
  // The sequence number makes each key unique and keeps call order at equal times: of 7 and 8 due
  // at the same instant, 7 runs first.
  due_.emplace(std::make_pair(Clock::now() + latency_, sequence_++), std::move(task));
  wake_.notify_one();
}

bool SimulatedNetwork::fillsFor(const std::string& unitId) const {
  auto it = fillByUnit_.find(unitId);
  return it == fillByUnit_.end() ? fill_ : it->second;
}

bool SimulatedNetwork::anythingDue() const {
  return !due_.empty() && due_.begin()->first.first <= Clock::now();
}

void SimulatedNetwork::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (due_.empty()) {
      // Each wait is followed by a fresh look at the queue, because the wakeup may be spurious, a
      // stop, or a task due sooner.
      wake_.wait(lock);
      continue;
    }
    auto next = due_.begin();
    if (Clock::time_point when = next->first.first; when > Clock::now()) {
      wake_.wait_until(lock, when);  // a copy: a reset may drop the entry meanwhile
      continue;
    }
    Task task = std::move(next->second);
    due_.erase(next);
    // Set before the lock is released, so flush and reset do not take the erased task for a
    // finished one.
    busy_ = true;
    lock.unlock();
    runReported(task);
    task = nullptr;  // what it holds goes before the network reports idle
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

}  // namespace engine::ads
