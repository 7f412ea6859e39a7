/*
 * Passes the start call to the simulated network, which later runs done on its own thread with the
 * adapter list copied at the call.
 */
#include "platform/ads/mobile_ads.h"

namespace engine::ads {

const char* const kTestBannerUnit = "ca-app-pub-3940256099942544/6300978111";
const char* const kTestInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
const char* const kTestRewardedUnit = "ca-app-pub-3940256099942544/5224354917";

void MobileAds::initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  SimulatedNetwork::instance().initialize(std::move(done));
}

}  // namespace engine::ads
