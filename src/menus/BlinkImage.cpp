#include "menus/BlinkImage.h"

#include "menus/Blinking.h"
#include "platform/ui/image.h"

namespace game {

void BlinkImage::onEnable() { startRoutine(blink(flashingText.get())); }

// Disabling only the component would leave the routine running, and the next enable
// would start a second one beside it.
void BlinkImage::onDisable() { stopAllRoutines(); }

}  // namespace game
