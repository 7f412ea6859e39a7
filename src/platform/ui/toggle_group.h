#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  explicit ToggleGroup(bool allowSwitchOff = false) : allowSwitchOff_(allowSwitchOff) {}

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  // Called by Toggle::setGroup.
  void add(Toggle& toggle);
  void remove(const Toggle& toggle);
  // Turns every other toggle of the group off, raising their change events.
  void switchedOn(const Toggle& toggle);
  std::vector<Toggle*> toggles() const;

 private:
  bool allowSwitchOff_;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
