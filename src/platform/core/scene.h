#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace engine {

// A loaded scene: its objects in creation order. Exactly one scene is active; objects
// marked to survive loads live in a separate persistent scene.
class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject& createObject(std::string name, Transform* parent = nullptr);
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  std::vector<GameObject*> rootObjects() const;
  GameObject* find(std::string_view path) const;  // from a root, inactive objects too
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Engine;
  std::unique_ptr<GameObject> extract(GameObject& object);
  void adopt(std::unique_ptr<GameObject> object);

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
