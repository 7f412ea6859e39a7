/*
 * Stores keys sorted by time and blends smoothly between neighbours. Both constructors go through
 * addKey, so keys may arrive in any order, and evaluate relies on the sorting for its binary
 * search.
 */
#include "platform/core/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys)
    : AnimationCurve(std::vector<Key>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Key> keys) {
  for (const Key& key : keys) addKey(key.time, key.value);
}

void AnimationCurve::addKey(float time, float value) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                             [](const Key& key, float t) { return key.time < t; });
  if (at != keys_.end() && at->time == time) {
    at->value = value;
    return;
  }
  keys_.insert(at, Key{time, value});
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The checks above leave a time strictly between the first and last key, so next has a key
  // before it and the division below is not by zero.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& key) { return t < key.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  float s = (time - a.time) / (b.time - a.time);
  // The Hermite blend with both tangents flat.
  float ease = s * s * (3.0f - 2.0f * s);
  // With keys (0, 10) and (2, 20), time 0.5 gives s = 0.25, ease = 0.15625 and the value 11.5625.
  return a.value + (b.value - a.value) * ease;
}

}  // namespace engine
