/*
 * Runs a widget's blinking as an endless loop, switching it on first so it shows at once.
 */
#include "menus/Blinking.h"

namespace game {
namespace {
constexpr float kBlinkSeconds = 0.3f;
}

engine::Routine blink(engine::Ref<engine::Widget> element) {
  for (;;) {
    element->setEnabled(true);
    co_await engine::waitSeconds(kBlinkSeconds);
    element->setEnabled(false);
    co_await engine::waitSeconds(kBlinkSeconds);
  }
}

}  // namespace game
