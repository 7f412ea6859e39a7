#include "career_garage.h"

namespace sim {

GarageStep nextGarageStep(const game::PlayerDataSerializeable& record, int keepCoins) {
  const int spendable = record.PlayerGold - keepCoins;
  for (std::size_t i = 0; i < record.CarsList.size(); ++i) {
    const game::PlayerCar& car = record.CarsList[i];
    if (!car.isLocked) continue;
    // Only the next one: a dearer vehicle further on waits until this one is bought.
    if (car.UnlockPrice <= spendable) return {GarageStep::Kind::Buy, static_cast<int>(i) + 1};
    break;
  }
  const int selected = record.CurrentSelectedVehicle;
  if (selected < 1 || static_cast<std::size_t>(selected) > record.CarsList.size()) return {};
  const game::PlayerCar& car = record.CarsList[static_cast<std::size_t>(selected - 1)];
  if (!car.isLocked && !car.isFullyUpgraded && car.UpgradePrice <= record.PlayerCash) {
    return {GarageStep::Kind::Upgrade, selected};
  }
  return {};
}

}  // namespace sim
