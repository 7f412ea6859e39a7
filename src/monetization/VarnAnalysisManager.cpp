/*
 * Gives ad and menu events their name and key, then passes them to route(), where analyticsType
 * decides whether they are sent. Ad events use the game's version as the key and the ad type as
 * the value.
 */
#include "monetization/VarnAnalysisManager.h"

#include "platform/ads/analytics.h"
#include "platform/device/application.h"

namespace game {

void VarnAnalysisManager::awake() {
  Instance = this;
  engine::dontDestroyOnLoad(gameObject());
}

// Runs on every enable, so a different back end chosen earlier is overwritten.
void VarnAnalysisManager::onEnable() { analyticsType = AnalyticsType::ENGINE; }

void VarnAnalysisManager::AdAnalysis(const std::string& adType) {
  route("Ads_Analysis", engine::Application::version(), adType);
}

void VarnAnalysisManager::CustomeAdAnalysis(const std::string& adType) {
  route("Ads_Analysis", engine::Application::version(), adType);
}

void VarnAnalysisManager::miniEvents(const std::string& eventType) {
  route("Mini_Events", "Events", eventType);
}

void VarnAnalysisManager::route(const char* eventName, std::string key, const std::string& value) {
  switch (analyticsType) {
    case AnalyticsType::NONE:
      engine::Debug::log("No analytics sent");
      return;
    case AnalyticsType::FIREBASE:
    case AnalyticsType::FACEBOOK:
      // Dropped without the log line that NONE writes.
      return;
    case AnalyticsType::ENGINE:
      engine::Analytics::customEvent(eventName, {{std::move(key), value}});
      return;
  }
}

}  // namespace game
