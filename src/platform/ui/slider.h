#pragma once
#include <functional>

#include "platform/ui/ui_event.h"
#include "platform/ui/widget.h"

namespace engine {

// A value picked on a range. The value always lies in the range (rounded when the
// slider takes whole numbers); listeners hear only real changes.
class Slider : public Widget {
 public:
  explicit Slider(float minValue = 0.0f, float maxValue = 1.0f, Rect rect = {});

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Re-applies the value to the new range, raising the change event if it moves.
  void setRange(float minValue, float maxValue);

  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool wholeNumbers);

  float value() const { return value_; }
  void setValue(float value);  // NaN is ignored
  void setValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float normalized);

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  ListenerId addListener(std::function<void(float)> listener);
  void removeListener(ListenerId id);
  void removeAllListeners();

 private:
  float constrain(float value) const;
  void apply(float value, bool notify);

  float min_;
  float max_;
  float value_;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  UiEvent<float> onValueChanged_{"Slider.onValueChanged"};
};

}  // namespace engine
