/*
 * Swaps world blocks when the player enters; an object in both lists ends up on, because levelsOn
 * comes last.
 */
#include "mission/Levelcheck.h"

#include "mission/SceneObjects.h"
#include "platform/physics/collider.h"

namespace game {

void Levelcheck::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  gameObject().setActive(false);
  setActiveIfSet(nextBlock, true);
  setActiveAll(levelsOff, false);
  setActiveAll(levelsOn, true);
}

}  // namespace game
