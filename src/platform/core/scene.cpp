/*
 * Owns a scene's game objects in one flat list; the hierarchy lives only in their transforms, so a
 * root is simply an object whose transform has no parent. Path lookups pick the root here and
 * leave the rest to Transform::find. extract and adopt hand ownership from one scene to another.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, Transform* parent) {
  if (parent && parent->gameObject().tornDown()) {
    throwUsage("Scene", "createObject", &parent->gameObject(),
               "cannot make '" + name + "' under an object that is being destroyed");
  }
  // A child lives in its parent's scene, even when another scene was asked to make it.
  Scene& home = parent ? parent->gameObject().scene() : *this;
  auto object = std::make_unique<GameObject>(std::move(name), home);
  GameObject& ref = *object;
  home.objects_.push_back(std::move(object));
  if (parent) ref.transform().setParent(parent, false);
  return ref;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (!object->transform().parent()) roots.push_back(object.get());
  }
  return roots;
}

GameObject* Scene::find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (const auto& object : objects_) {
    if (object->transform().parent() || object->name() != rootName) continue;
    if (slash == std::string_view::npos) return object.get();
    // For "A/B" the root is A and "B" goes to Transform::find. On a miss the loop goes on, as
    // several roots may share a name.
    if (Transform* found = object->transform().find(path.substr(slash + 1))) {
      return &found->gameObject();
    }
  }
  return nullptr;
}

// The object keeps its old scene pointer until adopt sets it. Null means this scene doesn't own
// the object.
std::unique_ptr<GameObject> Scene::extract(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const auto& owned) { return owned.get() == &object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

}  // namespace engine
