/*
 * Overrides the trigger callback with an empty body.
 */
#include "world/FallTrigger.h"

namespace game {

void FallTrigger::onTriggerEnter(engine::Collider&) {}

}  // namespace game
