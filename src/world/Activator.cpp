/*
 * Switches the listed objects on when the entering collider's topmost object has the expected
 * name.
 */
#include "world/Activator.h"

#include "mission/SceneObjects.h"
#include "platform/physics/collider.h"

namespace game {

void Activator::onTriggerEnter(engine::Collider& other) {
  if (other.transform().root().gameObject().name() != objectName) return;
  setActiveAll(ballsContainers, true);
}

}  // namespace game
