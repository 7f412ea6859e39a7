#pragma once
// Starts the ad network and its mediation adapters once the internet has been found,
// then has the adapter on the same object load its slots.
#include <vector>

#include "platform/ads/ad_types.h"
#include "platform/core/engine.h"

namespace game {

class MediationInitialization : public engine::Behaviour {
 public:
  static inline engine::Ref<MediationInitialization> Instance;
  bool shouldInitializeMediation = true;
  // At least one mediation adapter reported ready.
  bool isMediationInitialized = false;

  void awake() override;

  void InitializeAdmobMediation();

 private:
  // Main thread, with what the network reported.
  void initialized(const std::vector<engine::ads::AdapterStatus>& adapters);
  void loadAdsOnThisObject();
};

}  // namespace game
