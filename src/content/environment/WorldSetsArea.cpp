/*
 * Runs the builders of the world sets one after another on the same parent, sets and context. None
 * returns anything to the next, and a new kind of set is built once its call is added here.
 */
#include "content/environment/WorldSetsArea.h"

#include "content/environment/AnimalSets.h"
#include "content/environment/CutInSets.h"
#include "content/environment/HazardSets.h"
#include "content/environment/PickupSets.h"
#include "content/environment/ScenerySets.h"
#include "content/environment/SwitchSets.h"

namespace game::content {

void buildWorldSets(engine::GameObject& parent, const WorldSets& sets, const SetContext& context) {
  buildPickups(parent, sets, context);
  buildHazards(parent, sets, context);
  buildSwitches(parent, sets, context);
  buildAnimals(parent, sets, context);
  buildScenery(parent, sets, context);
  buildCutIns(parent, sets, context);
}

}  // namespace game::content
