#pragma once
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/widget.h"

namespace game {

// On for 0.3 s, off for 0.3 s, for as long as the routine runs; stopping it leaves the
// element as it is at that moment.
engine::Routine blink(engine::Ref<engine::Widget> element);

}  // namespace game
