#pragma once
// The ad network SDK as the game sees it. Callbacks arrive on the network's own thread;
// whatever touches the game goes through engine::MainThreadQueue.
#include <functional>
#include <vector>

#include "platform/ads/ad_types.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/event.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/rewarded_ad.h"
#include "platform/ads/simulated_network.h"

namespace engine::ads {

struct MobileAds {
  // Starts the network and its mediation adapters; done receives each adapter's status.
  static void initialize(std::function<void(const std::vector<AdapterStatus>&)> done);
};

// The network's published test units (testMode swaps them in).
extern const char* const kTestBannerUnit;
extern const char* const kTestInterstitialUnit;
extern const char* const kTestRewardedUnit;

}  // namespace engine::ads
