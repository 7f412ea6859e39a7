#include "platform/core/prefab.h"

#include "platform/core/engine.h"

namespace engine {

Prefab::Prefab(std::string name, std::function<void(GameObject& root)> build)
    : name_(std::move(name)), build_(std::move(build)) {}

void Prefab::build(GameObject& root) const {
  if (!build_) throw MissingReferenceError("The prefab '" + name_ + "' is not set.");
  build_(root);
}

GameObject& instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
  Engine& engine = Engine::require();
  if (!prefab) throw MissingReferenceError("The prefab you want to instantiate is null.");
  Engine::BuildScope scope(engine);
  Scene& scene = parent ? parent->gameObject().scene() : engine.activeScene();
  GameObject& root = scene.createObject(prefab.name(), parent);
  prefab.build(root);
  // The instance's place wins over whatever the recipe gave its root.
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  return root;
}

GameObject& instantiate(const Prefab& prefab, Transform* parent) {
  Engine& engine = Engine::require();
  if (!prefab) throw MissingReferenceError("The prefab you want to instantiate is null.");
  Engine::BuildScope scope(engine);
  Scene& scene = parent ? parent->gameObject().scene() : engine.activeScene();
  GameObject& root = scene.createObject(prefab.name(), parent);
  prefab.build(root);
  return root;
}

}  // namespace engine
