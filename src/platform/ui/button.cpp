/*
 * Forwards listener changes to one event and turns an accepted tap into its invocation, passing
 * the button's handle for error reports.
 */
#include "platform/ui/button.h"

namespace engine {

ListenerId Button::addListener(std::function<void()> listener) {
  return onClick_.add(std::move(listener));
}

void Button::removeListener(ListenerId id) { onClick_.remove(id); }

void Button::removeAllListeners() { onClick_.clear(); }

void Button::click() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  onClick_.invoke(handle());
}

}  // namespace engine
