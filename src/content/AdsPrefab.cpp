/*
 * Carries ad ids from the settings into the components of the ads object. fromSettings fills an
 * AdsDef, check looks for gaps in it, and build copies it into the manager and the adapter when
 * the prefab's object is made.
 */
#include "content/AdsPrefab.h"

#include "content/builders/Prefabs.h"
#include "monetization/AdmobAdListener.h"
#include "monetization/AdsManager.h"
#include "monetization/InternetCheck.h"
#include "monetization/MediationInitialization.h"
#include "platform/core/engine.h"
#include "platform/device/settings.h"

namespace game::content {
namespace {

// The set name leads each field name, as in "android.banner", so a message tells the two platforms
// apart.
void checkIds(const DefCheck& check, std::string_view set, const AdUnitIds& ids) {
  const std::string prefix(set);
  check.notEmpty(prefix + ".appId", ids.appId);
  check.notEmpty(prefix + ".banner", ids.banner);
  check.notEmpty(prefix + ".staticInterstitial", ids.staticInterstitial);
  check.notEmpty(prefix + ".videoInterstitial", ids.videoInterstitial);
  check.notEmpty(prefix + ".rewarded", ids.rewarded);
  check.notEmpty(prefix + ".mediumRectangle", ids.mediumRectangle);
}

void build(engine::GameObject& root, const AdsDef& def) {
  auto& manager = root.addComponent<AdsManager>();
  manager.CrossPromotionTemplate = def.crossPromotion;
  manager.testMode = def.testMode;
  auto& adapter = root.addComponent<AdmobAdListener>();
  // Both platforms' ids are copied, whichever one is running. All are plain strings, so a mix-up
  // would still compile; note that videoInterstitial goes to the Interstitial fields and
  // mediumRectangle to the NativeBanner ones.
  adapter.gp_admobAppId = def.android.appId;
  adapter.gp_admobBanner = def.android.banner;
  adapter.gp_admobStatic = def.android.staticInterstitial;
  adapter.gp_admobInterstitial = def.android.videoInterstitial;
  adapter.gp_admobRewarded = def.android.rewarded;
  adapter.gb_admobNativeBanner = def.android.mediumRectangle;
  adapter.ios_admobAppId = def.ios.appId;
  adapter.ios_admobBanner = def.ios.banner;
  adapter.ios_admobStatic = def.ios.staticInterstitial;
  adapter.ios_admobInterstitial = def.ios.videoInterstitial;
  adapter.ios_admobRewarded = def.ios.rewarded;
  adapter.ios_admobNativeBanner = def.ios.mediumRectangle;
  // The probe last: it starts probing as it wakes, and its success needs the mediation.
  root.addComponent<MediationInitialization>();
  root.addComponent<InternetCheck>();
}

}  // namespace

AdUnitIds AdUnitIds::fromSettings(std::string_view prefix) {
  const std::string p(prefix);
  const auto id = [&](const char* key) { return engine::Settings::getString(p + "." + key); };
  // The values are matched to AdUnitIds by position: reordering its members without this list
  // would put ids in the wrong fields.
  return {id("appId"),    id("banner"),         id("staticInterstitial"), id("videoInterstitial"),
          id("rewarded"), id("mediumRectangle")};
}

AdsDef AdsDef::fromSettings(engine::Prefab crossPromotion) {
  // testMode keeps its default of false; a caller that wants test units sets it on the result.
  AdsDef def;
  def.android = AdUnitIds::fromSettings("ads.android");
  def.ios = AdUnitIds::fromSettings("ads.ios");
  def.crossPromotion = std::move(crossPromotion);
  return def;
}

void check(const AdsDef& def) {
  DefCheck check("AdsDef");
  // Both sets are checked, so a build for one platform needs the other's ids too.
  checkIds(check, "android", def.android);
  checkIds(check, "ios", def.ios);
  if (!def.crossPromotion) check.fail("crossPromotion", "is not set");
}

engine::Prefab adsPrefab(const AdsDef& def) { return makePrefab("AdsManager", def, build); }

}  // namespace game::content
