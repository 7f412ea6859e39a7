#include "state/MConstants.h"

#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "state/StoreLink.h"

namespace game {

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
