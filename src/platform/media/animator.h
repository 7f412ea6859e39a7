#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace engine {

// A state-machine animation player, kept as its parameters and current state. A
// parameter never set reads as false / 0. A trigger stays set until a transition (or
// resetTrigger) consumes it.
class Animator : public Component {
 public:
  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool enabled) { setEnabledFlag(enabled); }

  bool getBool(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  float getFloat(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  int getInteger(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  bool isTriggerSet(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  // Consumes a set trigger: true when it was set.
  bool consumeTrigger(std::string_view name);

  const std::string& currentState() const { return state_; }
  void play(std::string stateName) { state_ = std::move(stateName); }
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

 private:
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;
  template <class T>
  static void put(Table<T>& table, std::string_view name, T value);

  Table<bool> bools_;
  Table<float> floats_;
  Table<int> ints_;
  std::set<std::string, std::less<>> triggers_;
  std::string state_;
  float speed_ = 1.0f;
};

}  // namespace engine
