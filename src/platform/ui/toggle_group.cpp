/*
 * Keeps the list of member toggles and switches the others off when one comes on.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace engine {

void ToggleGroup::add(Toggle& toggle) {
  // Keeps a toggle that is added again from being listed twice.
  remove(toggle);
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::remove(const Toggle& toggle) {
  // References that no longer resolve to a toggle are dropped on the same pass.
  std::erase_if(toggles_,
                [&](const Ref<Toggle>& member) { return member.get() == &toggle || !member; });
}

void ToggleGroup::switchedOn(const Toggle& toggle) {
  // toggles() returns a separate vector, so listeners run by setIsOn may change the membership
  // during the loop.
  for (Toggle* other : toggles()) {
    if (other != &toggle) other->setIsOn(false);
  }
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> live;
  for (const Ref<Toggle>& member : toggles_) {
    if (Toggle* toggle = member.get()) live.push_back(toggle);
  }
  return live;
}

}  // namespace engine
