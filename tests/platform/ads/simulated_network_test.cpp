// The ad network facades over the simulated network: what the game's calls record, when
// and on which thread the callbacks arrive, and what a new test world starts from.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/mobile_ads.h"
#include "platform/testkit/world.h"

namespace ads = engine::ads;
using engine::testkit::World;

namespace {

ads::SimulatedNetwork& network() { return ads::SimulatedNetwork::instance(); }

// Collects callbacks from the network thread.
class Recorder {
 public:
  // The callback holds a pointer to this recorder, so the recorder must outlive the ad. The tests
  // declare it before their ads, which are then destroyed first.
  std::function<void()> note(std::string what) {
    return [this, what] {
      std::lock_guard lock(mutex_);
      lines_.push_back(what);
      threads_.push_back(std::this_thread::get_id());
    };
  }
  // Returns a copy made under the lock, so the caller can compare it while the network thread goes
  // on adding lines.
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::thread::id> threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  // Mutable, because the const readers have to lock it too.
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::thread::id> threads_;
};

// Call this before loadAd(): a handler added after an event has been raised does not hear it.
void watch(ads::RewardedAd& ad, Recorder& recorder) {
  ad.onAdLoaded.add(recorder.note("loaded"));
  ad.onAdFailedToLoad.add(recorder.note("failed"));
  ad.onAdOpening.add(recorder.note("opening"));
  ad.onUserEarnedReward.add(recorder.note("earned"));
  ad.onAdClosed.add(recorder.note("closed"));
}

TEST(SimulatedNetworkTest, EveryCallIsLoggedInTheFixedWords) {
  World world;
  // Initializing without a callback is allowed and still leaves its line in the log.
  ads::MobileAds::initialize(nullptr);
  ads::BannerView banner("unit-b", ads::AdSize::banner(), ads::AdPosition::Top);
  ads::BannerView rectangle("unit-m", ads::AdSize::mediumRectangle(), ads::AdPosition::Top);
  ads::InterstitialAd interstitial("unit-i");
  ads::RewardedAd rewarded("unit-r");
  banner.loadAd({});
  rectangle.loadAd({});
  interstitial.loadAd({});
  rewarded.loadAd({});
  // The loads must have been answered before the shows below, because show() on an ad that is not
  // loaded plays nothing.
  network().flush();
  banner.hide();
  banner.show();
  interstitial.show();
  // Ends the interstitial so that the rewarded ad can play. Finishing is not a call of the game,
  // so the expected list has no line for it.
  network().finishShow();
  rewarded.show();
  EXPECT_EQ(network().calls(),
            (std::vector<std::string>{"initialize", "load banner unit-b", "load banner unit-m",
                                      "load interstitial unit-i", "load rewarded unit-r",
                                      "hide banner unit-b", "show banner unit-b",
                                      "show interstitial unit-i", "show rewarded unit-r"}));
}

TEST(SimulatedNetworkTest, CallbacksArriveOnTheNetworkThreadAfterTheCall) {
  World world;
  Recorder recorder;
  ads::RewardedAd ad("unit-r");
  watch(ad, recorder);
  ad.loadAd({});
  // Waits until the callbacks due have run; without it the recorder could still be empty.
  network().flush();
  ASSERT_EQ(recorder.lines(), std::vector<std::string>{"loaded"});
  // A different thread id shows that the callback did not simply run inside loadAd(). Game code
  // therefore has to expect it off its own thread.
  EXPECT_NE(recorder.threads()[0], std::this_thread::get_id());
  EXPECT_TRUE(ad.isLoaded());
}

TEST(SimulatedNetworkTest, FillIsSetPerUnitOverTheDefault) {
  World world;
  // The call without a unit sets the default, the one with a unit an exception to it: "unit-good"
  // fills while "unit-bad" gets the default refusal.
  network().setFill(false);
  network().setFill("unit-good", true);
  Recorder recorder;
  ads::InterstitialAd good("unit-good");
  ads::InterstitialAd bad("unit-bad");
  good.onAdLoaded.add(recorder.note("good loaded"));
  bad.onAdFailedToLoad.add(recorder.note("bad failed"));
  good.loadAd({});
  bad.loadAd({});
  network().flush();
  EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"good loaded", "bad failed"}));
  EXPECT_TRUE(good.isLoaded());
  EXPECT_FALSE(bad.isLoaded());
}

TEST(SimulatedNetworkTest, AShownAdPlaysUntilFinished) {
  struct Case {
    const char* name;
    bool watched;
    bool rewardFirst;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"watched, reward first", true, true, {"earned", "closed"}},
      {"watched, close first", true, false, {"closed", "earned"}},
      {"left early", false, true, {"closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Recorder recorder;
    ads::RewardedAd ad("unit-r");
    watch(ad, recorder);
    ad.loadAd({});
    network().flush();
    ad.show();
    // Delivers "opening" before the ad is finished and leaves the ad playing, as time alone does
    // not end it.
    network().flush();
    EXPECT_TRUE(network().showing());
    EXPECT_FALSE(ad.isLoaded());  // a load is shown once
    // The second argument matters only for a watched ad. The case left early passes true for it as
    // well and still gets no "earned".
    network().finishShow(c.watched, c.rewardFirst);
    EXPECT_FALSE(network().showing());
    network().flush();
    std::vector<std::string> expected{"loaded", "opening"};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(recorder.lines(), expected);
  }
}

TEST(SimulatedNetworkTest, AnUnloadedAdShowsNothingAndFinishingNothingDoesNothing) {
  World world;
  network().setFill(false);
  Recorder recorder;
  ads::InterstitialAd ad("unit-i");
  ad.onAdClosed.add(recorder.note("closed"));
  ad.loadAd({});
  network().flush();
  ad.show();
  EXPECT_FALSE(network().showing());
  // Nothing is playing, so this must not raise "closed" either, as the empty recorder shows.
  network().finishShow();
  network().flush();
  EXPECT_TRUE(recorder.lines().empty());
  // The failed attempt is still logged: the log tells what the game asked for, not what was seen.
  EXPECT_EQ(network().calls().back(), "show interstitial unit-i");
}

TEST(SimulatedNetworkTest, ABannerIsVisibleOnceLoadedUntilHidden) {
  World world;
  network().setLatency(5.0);  // the answer waits, so the hide comes first
  ads::BannerView banner("unit-b", ads::AdSize::smartBanner(), ads::AdPosition::Top);
  banner.loadAd({});
  banner.hide();
  EXPECT_FALSE(banner.visible());
  // The second load needs no delay, so the flush below is enough to bring its answer.
  network().setLatency(0.0);
  banner.loadAd({});
  network().flush();
  EXPECT_TRUE(banner.visible());  // a load shows it again, whatever came before
  banner.hide();
  EXPECT_FALSE(banner.visible());
  banner.show();
  EXPECT_TRUE(banner.visible());
  banner.setPosition(ads::AdPosition::TopRight);
  EXPECT_EQ(banner.position(), ads::AdPosition::TopRight);
  banner.destroy();
  EXPECT_FALSE(banner.visible());
}

TEST(SimulatedNetworkTest, EventsAreMulticastAndAHandlerAddedLateMissesTheEvent) {
  World world;
  Recorder recorder;
  ads::InterstitialAd ad("unit-i");
  auto handler = recorder.note("loaded");
  ad.onAdLoaded.add(handler);
  // add() returns the number that remove() takes, so a handler can be dropped without comparing
  // functions.
  int removed = ad.onAdLoaded.add(recorder.note("removed"));
  ad.onAdLoaded.add(handler);
  ad.onAdLoaded.remove(removed);
  // Three handlers were added and one removed. The same function added twice counts twice, which
  // also gives two "loaded" lines.
  EXPECT_EQ(ad.onAdLoaded.size(), 2u);
  ad.loadAd({});
  network().flush();
  ad.onAdLoaded.add(recorder.note("late"));
  network().flush();
  EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"loaded", "loaded"}));
}

TEST(SimulatedNetworkTest, InitializeReportsTheAdapters) {
  World world;
  network().setAdapters({{"First", false}, {"Second", true}});
  std::vector<ads::AdapterStatus> reported;
  // The callback writes the list on the network thread while the test reads it on its own.
  std::mutex mutex;
  ads::MobileAds::initialize([&](const std::vector<ads::AdapterStatus>& statuses) {
    std::lock_guard lock(mutex);
    reported = statuses;
  });
  network().flush();
  // Taken only after the flush: the callback needs the same mutex, and holding it while the flush
  // waits for that callback would block both.
  std::lock_guard lock(mutex);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0].name, "First");
  EXPECT_FALSE(reported[0].ready);
  EXPECT_TRUE(reported[1].ready);
}

TEST(SimulatedNetworkTest, LatencyDelaysTheAnswerAndAGoneAdHearsNothing) {
  World world;
  network().setLatency(0.05);
  Recorder recorder;
  // Held by pointer so that it can be destroyed while its answer is still on the way.
  auto ad = std::make_unique<ads::InterstitialAd>("unit-i");
  ads::InterstitialAd kept("unit-k");
  ad->onAdLoaded.add(recorder.note("gone loaded"));
  kept.onAdLoaded.add(recorder.note("kept loaded"));
  ad->loadAd({});
  kept.loadAd({});
  ad.reset();
  // Destroying the ad does not take its answer out of the queue, so both still wait. The handler
  // is skipped when the answer comes due.
  EXPECT_EQ(network().pendingCallbacks(), 2u);
  // Twice the latency of 0.05 seconds, so both answers are due.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  network().flush();
  EXPECT_EQ(recorder.lines(), std::vector<std::string>{"kept loaded"});
  EXPECT_EQ(network().liveAdObjects(), 1);
}

TEST(SimulatedNetworkTest, ANewWorldStartsFromAQuietNetwork) {
  // Declared outside both worlds, because the handler refers to it and must not outlive it.
  std::atomic<int> answered{0};
  {
    World world;
    network().setFill(false);
    // A delay of 60 seconds makes sure the failure is still pending when the first world ends.
    network().setLatency(60.0);
    ads::RewardedAd ad("unit-r");
    ad.onAdFailedToLoad.add([&] { ++answered; });
    ad.loadAd({});
  }
  World world;
  EXPECT_EQ(network().pendingCallbacks(), 0u);
  EXPECT_TRUE(network().calls().empty());
  EXPECT_FALSE(network().showing());
  ads::RewardedAd ad("unit-r");
  ad.loadAd({});
  network().flush();
  EXPECT_TRUE(ad.isLoaded());  // fill on, no latency
  // The failure pending from the first world was dropped, not delivered late into the second.
  EXPECT_EQ(answered, 0);
}

TEST(SimulatedNetworkTest, HandlersMayBeAddedWhileTheNetworkRaises) {
  World world;
  ads::RewardedAd ad("unit-r");
  // Atomic, since the handlers raise it on the network thread while the test thread reads it.
  std::atomic<int> runs{0};
  for (int round = 0; round < 200; ++round) {
    ad.loadAd({});
    ad.onAdLoaded.add([&] { ++runs; });  // races the answer on purpose
    (void)ad.isLoaded();
  }
  network().flush();
  // The handler of round k is in place before loads k + 1 to 199, so it hears at least 199 - k
  // answers: 199 + 198 + ... + 0 = 19900. This is only a lower bound, since a handler may also
  // catch answers still under way when it was added.
  EXPECT_GE(runs.load(), 199 * 200 / 2);  // every answer reaches the handlers added before it
  EXPECT_EQ(ad.onAdLoaded.size(), 200u);
}

}  // namespace
