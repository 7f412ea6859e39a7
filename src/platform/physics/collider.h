#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/physics/bounds.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderState;
}

// A shape in the physics world. Under a Rigidbody (on its object or a child without a
// body of its own) it is part of that body; otherwise it is static scenery. A trigger
// reports overlaps instead of colliding. Disabling a collider or deactivating its object
// takes it out of the world.
class Collider : public Component {
 public:
  ~Collider() override;

  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool enabled) { setEnabledFlag(enabled); }
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  Rigidbody* attachedRigidbody() const;
  Bounds bounds() const;  // world-space box around the shape

  glm::vec3 center() const { return center_; }  // offset in the object's local space
  void setCenter(glm::vec3 center);

  void onEnable() override;
  void onDisable() override;

  // The Bullet shape for the given world scale; null when there is nothing to collide with.
  virtual std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const = 0;
  // Triangle meshes cannot be part of a moving body.
  virtual bool isStaticOnly() const { return false; }
  detail::ColliderState& state() const { return *state_; }

 protected:
  explicit Collider(glm::vec3 center);
  // The shape's dimensions changed: rebuild it before the next step or query.
  void shapeChanged();

 private:
  bool trigger_ = false;
  glm::vec3 center_;
  std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace engine
