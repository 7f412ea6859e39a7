#pragma once
#include <string>
#include <string_view>

#include "platform/core/prefab.h"

namespace game::content {

// The app id and the five ad unit ids of one platform.
struct AdUnitIds {
  std::string appId;
  std::string banner;
  std::string staticInterstitial;
  std::string videoInterstitial;
  std::string rewarded;
  std::string mediumRectangle;

  // From the settings under prefix: "ads.android" reads "ads.android.banner" and the rest.
  static AdUnitIds fromSettings(std::string_view prefix);
};

// What the persistent ads object is made from.
struct AdsDef {
  AdUnitIds android;
  AdUnitIds ios;
  engine::Prefab crossPromotion;  // the panel shown when no interstitial is loaded
  bool testMode = false;          // the ad network's published test units instead

  // Both id sets from the settings.
  static AdsDef fromSettings(engine::Prefab crossPromotion);
};

// Refuses an empty id and a missing cross-promotion panel.
void check(const AdsDef& def);

// The ads object: the scheduler, the ad network adapter, the mediation start and the
// connectivity probe on one object, which keeps itself for the whole run. The probe
// starts as the object wakes.
engine::Prefab adsPrefab(const AdsDef& def);

}  // namespace game::content
