#include "state/MConstants.h"

#include "platform/core/process_reset.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "state/StoreLink.h"

namespace game {

// Here rather than inline in the header: every program that touches a member links this
// file, and with it the reset.
MConstantsValues MConstants::values;

namespace {
const bool registered = engine::ProcessReset::add(&MConstants::resetToDefaults);
}  // namespace

std::string MConstants::RATE_US() {
  return storeDetailsPage(engine::Settings::getString("store.packageId"));
}

int MConstants::GetEnv() {
  int r = CurrentLevelNumber % 3;  // C++ keeps the dividend's sign, as the game expects
  if (r == 1) return 0;
  if (r == 0) return 2;
  return 1;
}

bool MConstants::IsInternetConnection() {
  switch (engine::Application::internetReachability()) {
    case engine::Reachability::ViaCarrierDataNetwork:
    case engine::Reachability::ViaLocalAreaNetwork:
      return true;
    case engine::Reachability::NotReachable:
      break;
  }
  return false;
}

}  // namespace game
