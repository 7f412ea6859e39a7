#pragma once
#include <functional>

#include "platform/core/ref.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/widget.h"

namespace engine {

class ToggleGroup;

// An on/off switch. Its change listeners hear only real changes of state.
class Toggle : public Widget {
 public:
  explicit Toggle(bool isOn = false, Rect rect = {}) : Widget(rect), isOn_(isOn) {}

  bool isOn() const { return isOn_; }
  // Raises the change event only when the state actually changes; turning a grouped
  // toggle on turns the others of its group off.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  ListenerId addListener(std::function<void(bool)> listener);
  void removeListener(ListenerId id);
  void removeAllListeners();

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  // A tap: flips the state when interactable, enabled and on an active object. A toggle
  // that is the one switched on in a group that allows no "all off" stays on.
  void click();

  ToggleGroup* group() const;
  void setGroup(ToggleGroup* group);

 private:
  void apply(bool on, bool notify);

  bool isOn_;
  bool interactable_ = true;
  Ref<ToggleGroup> group_;
  UiEvent<bool> onValueChanged_{"Toggle.onValueChanged"};
};

}  // namespace engine
