/*
 * Places a set's coins and health kits, numbering each kind from 1 in data order and making a
 * group object only when there is something to put in it.
 */
#include "content/environment/PickupSets.h"

#include <string>

#include "content/builders/Markers.h"
#include "content/world/Pickups.h"

namespace game::content {

void buildPickups(engine::GameObject& parent, const WorldSets& sets, const SetContext& context) {
  if (!sets.coins.empty()) {
    engine::GameObject& coins = addChild(parent, "Coins");
    for (std::size_t i = 0; i < sets.coins.size(); ++i) {
      addCoin(coins, "Coin" + std::to_string(i + 1),
              {.position = context.ground.onGround(sets.coins[i])});
    }
  }
  if (!sets.healthKits.empty()) {
    engine::GameObject& kits = addChild(parent, "HealthKits");
    for (std::size_t i = 0; i < sets.healthKits.size(); ++i) {
      const HealthKitSet& kit = sets.healthKits[i];
      HealthKitDef def;
      // A kit without its own health value keeps the default of HealthKitDef; a given 0 still
      // counts as a value and replaces it.
      def.healthToIncrease = kit.health.value_or(def.healthToIncrease);
      addHealthKit(kits, "HealthKit" + std::to_string(i + 1),
                   {.position = context.ground.onGround(kit.at)}, def);
    }
  }
}

}  // namespace game::content
