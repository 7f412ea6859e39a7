/*
 * Stores yes-or-no choices as whole numbers in the device preferences, where 1 means yes, and
 * looks up installed packages on the host. The setters write only 0, so a choice made through them
 * is not undone here.
 */
#include "monetization/AdConstants.h"

#include "platform/device/host.h"
#include "platform/device/preferences.h"

namespace game {
namespace {

bool isOne(const char* key) { return engine::Preferences::getInt(key, 1) == 1; }

void storeZero(const char* key) {
  engine::Preferences::setInt(key, 0);
  // Saved at once, so the choice does not depend on a later save.
  engine::Preferences::save();
}

}  // namespace

bool AdConstants::userConsentFunc() { return isOne("userConsent"); }
bool AdConstants::shouldDisplayAds() { return isOne("ADS_KEY"); }
bool AdConstants::shouldDisplayRateMenu() { return isOne("RATE_KEY"); }
bool AdConstants::shouldDisplayCPMenu() { return isOne("CP_Menu"); }
void AdConstants::disableAds() { storeZero("ADS_KEY"); }
void AdConstants::userHasRatedApp() { storeZero("RATE_KEY"); }
void AdConstants::userHasClickedCrossPromo() { storeZero("CP_Menu"); }

bool AdConstants::checkPackageAppIsPresent(const std::string& package) {
  for (const std::string& installed : engine::Host::installedPackages()) {
    if (installed == package) return true;
  }
  return false;
}

}  // namespace game
