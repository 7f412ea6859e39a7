#include "menus/BlinkText.h"

#include "menus/Blinking.h"
#include "platform/ui/text.h"

namespace game {

void BlinkText::onEnable() { startRoutine(blink(flashingText.get())); }

// Disabling only the component would leave the routine running, and the next enable
// would start a second one beside it.
void BlinkText::onDisable() { stopAllRoutines(); }

}  // namespace game
