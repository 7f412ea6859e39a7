#pragma once
// Process-wide ad flags shared by the scheduler, the adapter and the device tier check,
// and the ad preferences (whole numbers; a key that is absent reads as 1).
#include <string>

#include "platform/core/process_reset.h"

namespace game {

struct AdConstants {
  // A weak device: video interstitials and rewarded videos are neither loaded nor shown.
  static inline bool limitAds = false;
  // The current rewarded video's reward was granted; cleared when it closes.
  static inline bool sawCompleteRewardedAd = false;

  static bool userConsentFunc();
  static bool shouldDisplayAds();
  static bool shouldDisplayRateMenu();
  static bool shouldDisplayCPMenu();
  static void disableAds();
  static void userHasRatedApp();
  static void userHasClickedCrossPromo();
  // Whether the host reports the package installed (exact comparison).
  static bool checkPackageAppIsPresent(const std::string& package);

 private:
  static inline const bool registered_ = engine::ProcessReset::add([] {
    limitAds = false;
    sawCompleteRewardedAd = false;
  });
};

}  // namespace game
