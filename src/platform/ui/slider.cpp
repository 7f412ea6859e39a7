/*
 * Keeps a slider's value within its range and reports changes to listeners. Setters for the value,
 * the range and whole numbers all end in apply, which constrains the value, stores it and raises
 * the event only if the stored value differs. The constructor stores its value directly, so it
 * raises nothing.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(float minValue, float maxValue, Rect rect)
    : Widget(rect), min_(minValue), max_(maxValue), value_(0.0f) {
  value_ = constrain(min_);
}

void Slider::setRange(float minValue, float maxValue) {
  min_ = minValue;
  max_ = maxValue;
  // Both bounds must be stored by now, because constrain reads them.
  apply(value_, true);
}

void Slider::setWholeNumbers(bool wholeNumbers) {
  wholeNumbers_ = wholeNumbers;
  apply(value_, true);
}

void Slider::setValue(float value) { apply(value, true); }

void Slider::setValueWithoutNotify(float value) { apply(value, false); }

float Slider::normalizedValue() const {
  // An empty range would divide by zero below.
  if (max_ == min_) return 0.0f;
  // Also works for a range given upside down: from 10 to 0, a value of 2.5 gives 0.75.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float normalized) {
  if (std::isnan(normalized)) return;
  setValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f));
}

float Slider::constrain(float value) const {
  // A range given upside down still bounds the value.
  float low = std::min(min_, max_);
  float high = std::max(min_, max_);
  float clamped = std::clamp(value, low, high);
  return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::apply(float value, bool notify) {
  if (std::isnan(value)) return;
  float constrained = constrain(value);
  // Compared after constraining, so setting 5 on a 0 to 1 slider already at 1 raises no event.
  if (constrained == value_) return;
  value_ = constrained;
  if (notify) onValueChanged_.invoke(handle(), value_);
}

ListenerId Slider::addListener(std::function<void(float)> listener) {
  return onValueChanged_.add(std::move(listener));
}

void Slider::removeListener(ListenerId id) { onValueChanged_.remove(id); }

void Slider::removeAllListeners() { onValueChanged_.clear(); }

}  // namespace engine
