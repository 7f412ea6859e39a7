#pragma once
#include "content/WorldSets.h"
#include "content/environment/SetContext.h"

namespace game::content {

// Every world set of a level or a free-driving block under parent: pickups, hazards,
// switches, animals, scenery and cut-ins, each kind from its own builder.
void buildWorldSets(engine::GameObject& parent, const WorldSets& sets, const SetContext& context);

}  // namespace game::content
