#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/life_stage.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;
class Transform;

// What a component attaches to: one object, for its whole life. Every component
// gets the creation-time hooks; per-frame callbacks belong to Behaviour.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(std::string_view tag) const;
  // Enabled, awake and on an object active in the hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 protected:
  bool enabledFlag() const { return enabled_; }
  void setEnabledFlag(bool enabled);

 private:
  friend class GameObject;
  friend class Engine;
  void moveTo(LifeStage next) { moveStage(stage_, next, *this, owner_); }

  GameObject* owner_ = nullptr;
  LifeStage stage_ = LifeStage::Created;
  bool enabled_ = true;
  bool live_ = false;  // its onEnable ran and its onDisable has not yet
  bool started_ = false;
  bool destroyRequested_ = false;
  std::uint8_t callbacks_ = 0;
};

}  // namespace engine
