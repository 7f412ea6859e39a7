#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

// A named recipe for an object hierarchy with its components and field values.
class Prefab {
 public:
  Prefab() = default;
  Prefab(std::string name, std::function<void(GameObject& root)> build);

  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(build_); }
  void build(GameObject& root) const;

 private:
  std::string name_;
  std::function<void(GameObject&)> build_;
};

// Builds a fresh copy in the active scene (or under parent); its awake and onEnable run
// before this returns, its start waits for the next pass.
GameObject& instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
GameObject& instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
