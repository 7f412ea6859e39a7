/*
 * Writes a fixed position text when a collider tagged POs leaves the volume.
 */
#include "world/Downscript.h"

#include "platform/physics/collider.h"
#include "platform/ui/text.h"

namespace game {

void Downscript::onTriggerExit(engine::Collider& other) {
  if (other.compareTag("POs")) text->setText("2St position");
}

}  // namespace game
