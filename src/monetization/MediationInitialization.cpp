/*
 * Brings up the ad network, waits for its adapters to report and then tells the AdmobAdListener on
 * the same object to load. With shouldInitializeMediation off, it loads at once and
 * isMediationInitialized stays as it was.
 */
#include "monetization/MediationInitialization.h"

#include "monetization/AdmobAdListener.h"
#include "platform/ads/mobile_ads.h"
#include "platform/core/errors.h"

namespace game {

void MediationInitialization::awake() { Instance = this; }

void MediationInitialization::InitializeAdmobMediation() {
  engine::Debug::log("------Initializing Admob------");
  if (!shouldInitializeMediation) {
    loadAdsOnThisObject();
    engine::Debug::log("------Admob Initialized Successful------");
    return;
  }
  // The network answers on its own thread; what the answer changes is the main thread's.
  engine::Ref<MediationInitialization> self(this);
  // The list is captured by value because the posted task runs after this callback may have
  // returned. The reference is tested inside the task, since the object may be destroyed before
  // the main thread gets there.
  engine::ads::MobileAds::initialize([self](const std::vector<engine::ads::AdapterStatus>& all) {
    engine::MainThreadQueue::post([self, all] {
      if (self) self->initialized(all);
    });
  });
}

void MediationInitialization::initialized(const std::vector<engine::ads::AdapterStatus>& adapters) {
  for (const engine::ads::AdapterStatus& adapter : adapters) {
    if (adapter.ready) {
      engine::Debug::log("Adapter: " + adapter.name + "  ready.");
      isMediationInitialized = true;
    } else {
      engine::Debug::log("Adapter: " + adapter.name + " not ready.");
    }
  }
  // One ready adapter is enough: not ready, ready, not ready still loads. An empty list, or one
  // with none ready, loads nothing.
  if (!isMediationInitialized) return;
  loadAdsOnThisObject();
  engine::Debug::log("------Admob Initialized Successful------");
}

void MediationInitialization::loadAdsOnThisObject() {
  auto* adapter = gameObject().getComponent<AdmobAdListener>();
  if (!adapter) {
    engine::throwUsage("MediationInitialization", "InitializeAdmobMediation", &gameObject(),
                       "no AdmobAdListener on the same object");
  }
  adapter->loadAds();
}

}  // namespace game
