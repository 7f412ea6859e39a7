/*
 * Writes the first-place text when a collider tagged "POs" leaves this volume; entering does
 * nothing.
 */
#include "world/UpTrig.h"

#include "platform/physics/collider.h"
#include "platform/ui/text.h"

namespace game {

void UpTrig::onTriggerExit(engine::Collider& other) {
  if (other.compareTag("POs")) text->setText("1st Position");
}

}  // namespace game
