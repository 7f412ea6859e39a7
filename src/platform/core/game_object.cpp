/*
 * Implements the parts of a scene object that touch its neighbours: component ownership, tree
 * links and the active flag. attach and refreshHierarchy hand over to the engine, which runs the
 * resulting callbacks; the cached activeInHierarchy_ is recomputed whenever the object's own flag
 * or its parent changes.
 */
#include "platform/core/game_object.h"

#include <string>

#include "platform/core/engine.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {
  // The Transform takes index 0 and bypasses attach; the destructor and the engine's walks from
  // index 1 rely on that.
  auto transform = std::make_unique<Transform>();
  transform->owner_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Components go before the transform that every one of them can reach.
  while (components_.size() > 1) components_.pop_back();
  if (Transform* parent = transform_->parent_) parent->detachChild(transform_);
  for (Transform* child : transform_->children_) child->parent_ = nullptr;
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    throwUsage("GameObject", "setLayer", this,
               "layer " + std::to_string(layer) + " is outside 0 to 31");
  }
  layer_ = layer;
}

std::string GameObject::path() const {
  std::string result = name_;
  for (Transform* t = transform_->parent(); t; t = t->parent()) {
    result = t->gameObject().name() + "/" + result;
  }
  return result;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshHierarchy();
}

void GameObject::refreshHierarchy() {
  Transform* parent = transform_->parent();
  bool inHierarchy = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Unchanged results stop here, so switching a child under an inactive parent fires no callbacks.
  if (inHierarchy == activeInHierarchy_) return;
  if (Engine* engine = Engine::current()) {
    engine->propagateActive(*this, inHierarchy);
  } else {
    activeInHierarchy_ = inHierarchy;
  }
}

void GameObject::parentChanged() {
  Transform* parent = transform_->parent();
  // The scene changes first, so callbacks fired by refreshHierarchy already see the parent's
  // scene.
  if (parent && &parent->gameObject().scene() != scene_) {
    Engine::require().moveSubtree(*this, parent->gameObject().scene());
  }
  refreshHierarchy();
}

void GameObject::attach(std::unique_ptr<Component> component, std::uint8_t callbacks) {
  Component& ref = *component;
  // Owner and bits must be set before componentAttached, which may wake the component at once.
  ref.owner_ = this;
  ref.callbacks_ = callbacks;
  components_.push_back(std::move(component));
  Engine::require().componentAttached(ref);
}

}  // namespace engine
