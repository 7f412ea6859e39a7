#pragma once
// Decides whether the device reaches the internet by fetching a public page (the
// "connectivityProbe" setting). The first success starts the ad network.
#include "platform/core/engine.h"

namespace game {

class InternetCheck : public engine::Behaviour {
 public:
  int maxInternetCheckTimer = 6;  // the probe's time-out, seconds
  bool isInternetAvailable = false;
  static inline engine::Ref<InternetCheck> Instance;
  // The ad network's initialisation has been started.
  bool initializeMediation = false;

  void awake() override;

  // Starts one more probe.
  void CheckInternetAvailablity();

 private:
  engine::Routine probe();
  void found();
};

}  // namespace game
