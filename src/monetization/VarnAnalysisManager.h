#pragma once
#include <string>

#include "monetization/AnalyticsType.h"
#include "platform/core/engine.h"

namespace game {

// Routes the ad events to the analytics back end named by analyticsType; only the
// engine's service is wired.
class VarnAnalysisManager : public engine::Behaviour {
 public:
  static inline engine::Ref<VarnAnalysisManager> Instance;

  AnalyticsType analyticsType = AnalyticsType::ENGINE;

  void awake() override;
  void onEnable() override;

  void AdAnalysis(const std::string& adType);
  void CustomeAdAnalysis(const std::string& adType);
  void miniEvents(const std::string& eventType);
  void firebaseAnalysis() {}
  void facebookAnalysis() {}
  void GameVersion() {}
  void InitCallback() {}

 private:
  void route(const char* eventName, std::string key, const std::string& value);
};

}  // namespace game
