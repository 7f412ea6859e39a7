#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

namespace engine {

// Position, rotation and scale in the parent's space, and the hierarchy links.
// World values are derived on demand from the chain of parents.
class Transform final : public Component {
 public:
  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  glm::vec3 localEulerAngles() const;
  void setLocalPosition(glm::vec3 position);
  void setLocalRotation(glm::quat rotation);
  void setLocalScale(glm::vec3 scale);
  void setLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const;
  glm::vec3 lossyScale() const;
  void setPosition(glm::vec3 position);
  void setRotation(glm::quat rotation);
  void setEulerAngles(glm::vec3 degrees);
  void setPositionAndRotation(glm::vec3 position, glm::quat rotation);

  glm::vec3 forward() const;
  glm::vec3 up() const;
  glm::vec3 right() const;
  void translate(glm::vec3 offset);     // in world space
  void rotate(glm::vec3 eulerDegrees);  // about the local axes
  void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

  glm::mat4 localToWorldMatrix() const;
  glm::vec3 transformPoint(glm::vec3 point) const;
  glm::vec3 transformDirection(glm::vec3 direction) const;
  glm::vec3 inverseTransformPoint(glm::vec3 point) const;
  glm::vec3 inverseTransformDirection(glm::vec3 direction) const;

  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  Transform* find(std::string_view path) const;  // "Child/Grandchild", inactive too
  Transform& root();
  bool isChildOf(const Transform& ancestor) const;
  int siblingIndex() const;

  // Bumped on every write, so systems that mirror transforms (physics) see teleports.
  std::uint32_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class Engine;
  void touch() { ++version_; }
  void detachChild(Transform* child);
  void refuseWhileTornDown(const Transform* parent) const;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint32_t version_ = 0;
};

}  // namespace engine
