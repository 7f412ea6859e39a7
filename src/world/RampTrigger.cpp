/*
 * Passes the entering body's object to the ramp controller, which takes it as the ramp camera's
 * target.
 */
#include "world/RampTrigger.h"

#include "camera/RampController.h"
#include "platform/physics/collider.h"
#include "world/PlayerTags.h"

namespace game {

void RampTrigger::onTriggerEnter(engine::Collider& other) {
  if (other.compareTag(kPlayerColliderTag)) ramp->SwitchCamera(other.gameObject());
}

}  // namespace game
