#pragma once
#include <functional>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace engine {

class Collider;
struct Collision;

// A scripted component: the per-frame callbacks, delayed calls and routines.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool enabled) { setEnabledFlag(enabled); }

  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}

  // Runs fn after delaySeconds of scaled game time, even while this object is inactive
  // or this component disabled; never within the frame it was scheduled in.
  void invoke(std::string_view method, float delaySeconds, std::function<void()> fn);
  void cancelInvoke(std::string_view method);
  void cancelInvoke();
  bool isInvoking(std::string_view method) const;

  void startRoutine(Routine routine);
  void stopAllRoutines();
};

// Bits for the callbacks a behaviour type overrides; only those types sit in the
// matching dispatch list.
enum CallbackBits : std::uint8_t { kUpdateBit = 1, kFixedUpdateBit = 2, kLateUpdateBit = 4 };

template <class T>
constexpr std::uint8_t callbackBitsOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    using Base = void (Behaviour::*)();
    std::uint8_t bits = 0;
    if (!std::is_same_v<decltype(&T::update), Base>) bits |= kUpdateBit;
    if (!std::is_same_v<decltype(&T::fixedUpdate), Base>) bits |= kFixedUpdateBit;
    if (!std::is_same_v<decltype(&T::lateUpdate), Base>) bits |= kLateUpdateBit;
    return bits;
  }
}

}  // namespace engine
