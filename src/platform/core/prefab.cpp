#include "platform/core/prefab.h"

#include "platform/core/engine.h"

namespace engine {

Prefab::Prefab(std::string name, std::function<void(GameObject& root)> build)
    : name_(std::move(name)), build_(std::move(build)) {}

void Prefab::build(GameObject& root) const {
  if (!build_) throw MissingReferenceError("The prefab '" + name_ + "' is not set.");
  build_(root);
}

namespace {
// Builds the copy inside a build scope, so its awake and onEnable run as the scope ends;
// place() runs first, before anything wakes.
template <class Place>
GameObject& build(const Prefab& prefab, Transform* parent, Place place) {
  Engine& engine = Engine::require();
  if (!prefab) throw MissingReferenceError("The prefab you want to instantiate is null.");
  Engine::BuildScope scope(engine);
  Scene& scene = parent ? parent->gameObject().scene() : engine.activeScene();
  GameObject& root = scene.createObject(prefab.name(), parent);
  prefab.build(root);
  place(root.transform());
  return root;
}
}  // namespace

GameObject& instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
  // The instance's place wins over whatever the recipe gave its root.
  return build(prefab, parent, [&](Transform& t) { t.setPositionAndRotation(position, rotation); });
}

GameObject& instantiate(const Prefab& prefab, Transform* parent) {
  return build(prefab, parent, [](Transform&) {});
}

}  // namespace engine
