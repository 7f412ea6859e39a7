#pragma once
#include <functional>

#include "platform/ui/ui_event.h"
#include "platform/ui/widget.h"

namespace engine {

// A tappable widget with click listeners.
class Button : public Widget {
 public:
  using Widget::Widget;

  ListenerId addListener(std::function<void()> listener);
  void removeListener(ListenerId id);
  void removeAllListeners();
  std::size_t listenerCount() const { return onClick_.size(); }

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  // A tap: runs the listeners in the order they were added, but only when the button is
  // interactable, enabled and on an active object; otherwise nothing happens.
  void click();

 private:
  UiEvent<> onClick_{"Button.onClick"};
  bool interactable_ = true;
};

}  // namespace engine
