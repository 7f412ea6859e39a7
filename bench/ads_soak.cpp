// Soak of the ad slots over the simulated network: 10,000 rewarded videos watched to the
// end and 10,000 static interstitials shown and closed. Prints the counts before and
// after and exits 1 when a video was granted other than once, a handler was added twice,
// the main-thread queue kept work, a slot kept an old ad object, or a count grew.

#include <cstdio>
#include <fstream>
#include <string>

#include "monetization/AdmobAdListener.h"
#include "monetization/AdsManager.h"
#include "monetization/InternetCheck.h"
#include "monetization/MediationInitialization.h"
#include "platform/ads/mobile_ads.h"
#include "platform/testkit/world.h"
#include "resident_memory.h"

namespace {

constexpr int kCycles = 10'000;
// Allocators keep some of what they were given back; more than this is a leak.
constexpr long kRssSlackKb = 1024;

struct Counts {
  std::size_t objects, delayedCalls, routines, queued, pendingCallbacks;
  int liveAds;
  long rssKb;
};

Counts counts(engine::testkit::World& world) {
  engine::Engine& e = world.engine();
  return {e.activeScene().objects().size() + e.persistentScene().objects().size(),
          e.invokes().count(),
          e.routines().count(),
          engine::MainThreadQueue::pending(),
          engine::ads::SimulatedNetwork::instance().pendingCallbacks(),
          engine::ads::SimulatedNetwork::instance().liveAdObjects(),
          bench::residentKb()};
}

void print(const char* when, const Counts& c) {
  std::printf(
      "%-28s objects %zu, delayed calls %zu, routines %zu, queued %zu, network callbacks %zu, "
      "live ads %d, RSS %ld kB\n",
      when, c.objects, c.delayedCalls, c.routines, c.queued, c.pendingCallbacks, c.liveAds,
      c.rssKb);
}

bool grew(const Counts& before, const Counts& after) {
  return after.objects > before.objects || after.delayedCalls > before.delayedCalls ||
         after.routines > before.routines || after.queued > before.queued ||
         after.pendingCallbacks > before.pendingCallbacks || after.liveAds > before.liveAds ||
         after.rssKb > before.rssKb + kRssSlackKb;
}

// Frames until the network and the main-thread queue have nothing left.
void settle(engine::testkit::World& world) {
  auto& network = engine::ads::SimulatedNetwork::instance();
  for (int frame = 0; frame < 10; ++frame) {
    network.flush();
    world.step();
    network.flush();
    if (engine::MainThreadQueue::pending() == 0 && network.pendingCallbacks() == 0) break;
  }
  // The network's record of every call is the simulation's, not the game's memory.
  network.clearCalls();
}

struct Rig {
  game::AdsManager* manager;
  game::AdmobAdListener* adapter;
};

// The ads object, started as the probe's first success starts it. No analytics object:
// its record of every event would read as growth.
Rig startAds(engine::testkit::World& world) {
  // Only web links are fetched, so this probe fails at once and the soak needs no server.
  std::ofstream(world.dataDir() / "settings.json") << R"({"connectivityProbe": "none:"})";
  Rig rig{};
  game::MediationInitialization* mediation = nullptr;
  game::InternetCheck* probe = nullptr;
  {
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& object = world.scene().createObject("AdsManager");
    rig.manager = &object.addComponent<game::AdsManager>();
    rig.adapter = &object.addComponent<game::AdmobAdListener>();
    mediation = &object.addComponent<game::MediationInitialization>();
    probe = &object.addComponent<game::InternetCheck>();
    rig.manager->CrossPromotionTemplate = engine::Prefab("CrossPromotion", [](auto&) {});
    rig.adapter->gp_admobBanner = "banner";
    rig.adapter->gp_admobStatic = "static";
    rig.adapter->gp_admobInterstitial = "video";
    rig.adapter->gp_admobRewarded = "rewarded";
    rig.adapter->gb_admobNativeBanner = "native";
  }
  settle(world);
  probe->isInternetAvailable = true;
  mediation->InitializeAdmobMediation();
  settle(world);
  settle(world);
  return rig;
}

bool rewardedSoak(engine::testkit::World& world, Rig rig, int& grants) {
  auto& network = engine::ads::SimulatedNetwork::instance();
  engine::ads::RewardedAd& video = *rig.adapter->rewardBasedVideo;
  for (int i = 0; i < kCycles; ++i) {
    game::AdsManager::isUnLockLevel = true;
    rig.manager->ShowRewardedAdd();
    network.finishShow(true, i % 2 == 0);
    settle(world);
    if (!game::AdsManager::isUnLockLevel) ++grants;
    bool once = video.onUserEarnedReward.size() == 1 && video.onAdClosed.size() == 1 &&
                video.onAdLoaded.size() == 1 && video.onAdFailedToLoad.size() == 1 &&
                video.onAdOpening.size() == 1;
    if (!once || engine::MainThreadQueue::pending() != 0 || !video.isLoaded()) {
      std::printf("rewarded cycle %d: handlers or queue or reload wrong\n", i);
      return false;
    }
  }
  return true;
}

bool interstitialSoak(engine::testkit::World& world, Rig rig) {
  auto& network = engine::ads::SimulatedNetwork::instance();
  const int liveAds = network.liveAdObjects();
  for (int i = 0; i < kCycles; ++i) {
    rig.adapter->ShowStaticAd();
    network.finishShow();
    settle(world);
    if (network.liveAdObjects() != liveAds || !rig.adapter->IsStaticAdAvailAble() ||
        rig.adapter->interstitialStatic->onAdClosed.size() != 1) {
      std::printf("interstitial cycle %d: %d live ads, loaded %d\n", i, network.liveAdObjects(),
                  rig.adapter->IsStaticAdAvailAble());
      return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  engine::testkit::World world;
  engine::Debug::setSink({}, engine::LogLevel::Warning);
  Rig rig = startAds(world);
  // A first round lets the allocator and the queues reach their working size.
  int grants = 0;
  bool ok = rewardedSoak(world, rig, grants) && interstitialSoak(world, rig);
  Counts before = counts(world);
  print("before", before);

  grants = 0;
  ok = ok && rewardedSoak(world, rig, grants);
  print("after 10,000 rewarded", counts(world));
  ok = ok && interstitialSoak(world, rig);
  Counts after = counts(world);
  print("after 10,000 interstitials", after);

  std::printf("rewarded grants: %d of %d\n", grants, kCycles);
  ok = ok && grants == kCycles && !grew(before, after);
  std::printf("%s\n", ok ? "flat" : "FAILED");
  return ok ? 0 : 1;
}
