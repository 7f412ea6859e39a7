#pragma once
#include <initializer_list>
#include <vector>

namespace engine {

// A value over time given by keys. Between two keys the value eases out of the first and
// into the second (flat tangents at every key); before the first key and after the last
// it holds their values.
class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Key> keys);
  explicit AnimationCurve(std::vector<Key> keys);

  // Keeps the keys in time order; a key at the time of an existing one replaces it.
  void addKey(float time, float value);
  const std::vector<Key>& keys() const { return keys_; }

  // 0 without keys; a time that is not a number reads the first key.
  float evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
