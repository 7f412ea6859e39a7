/*
 * Switches a toggle on or off and keeps its group in step. Setters and accepted taps end in apply,
 * which does nothing when the state is unchanged.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/toggle_group.h"

namespace engine {

void Toggle::setIsOn(bool on) { apply(on, true); }

void Toggle::setIsOnWithoutNotify(bool on) { apply(on, false); }

void Toggle::apply(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before any callback runs, so listeners already see the new state.
  isOn_ = on;
  // The other members raise their own events here, ahead of this toggle's and even when notify is
  // false.
  if (on && group_) group_->switchedOn(*this);
  if (notify) onValueChanged_.invoke(handle(), on);
}

ListenerId Toggle::addListener(std::function<void(bool)> listener) {
  return onValueChanged_.add(std::move(listener));
}

void Toggle::removeListener(ListenerId id) { onValueChanged_.remove(id); }

void Toggle::removeAllListeners() { onValueChanged_.clear(); }

void Toggle::click() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  if (isOn_ && group_ && !group_->allowSwitchOff()) return;
  setIsOn(!isOn_);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::setGroup(ToggleGroup* group) {
  if (group_.get() == group) return;
  if (group_) group_->remove(*this);
  group_ = group;
  if (!group) return;
  group->add(*this);
  // A toggle that joins while on wins over the member that was on before.
  if (isOn_) group->switchedOn(*this);
}

}  // namespace engine
