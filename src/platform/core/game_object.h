/*
 * Models a scene object as a named owner of components with a tree position kept in its Transform.
 * Components enter through addComponent, which notifies the engine, and are found by type with the
 * get methods, which test them with dynamic_cast and pass over those already marked for
 * destruction. Searches over parents and children follow the Transform links. Activity is held as
 * two flags, the object's own and a cached one covering its ancestors.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component.h"
#include "platform/core/life_stage.h"
#include "platform/core/transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, an active flag, a transform and components.
// Scenes own objects; objects own their components.
class GameObject final : public Object {
 public:
  GameObject(std::string name, Scene& scene);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);  // 0 to 31
  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  std::string path() const;  // "Canvas/MainMenu/Play"

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // The callback bits are worked out from the static type T, before the component is stored as a
  // plain Component. On an active object outside any build, awake has already run when this
  // returns, so fields set afterwards come too late for it; open a BuildScope to set them first.
  template <class T, class... A>
  T& addComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    attach(std::move(component), callbackBitsOf<T>());
    return ref;
  }

  // T may be a base class, and the first match in attachment order wins; null when there is none.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyRequested_) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    collect(found);
    return found;
  }
  // Starts at this object itself and ignores the active flags.
  template <class T>
  T* getComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent()) {
      if (T* found = t->gameObject().getComponent<T>()) return found;
    }
    return nullptr;
  }
  // Depth first, this object included. Unless includeInactive is set, an inactive object ends its
  // branch, since everything below it is inactive as well.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = getComponent<T>()) return found;
    for (int i = 0; i < transform_->childCount(); ++i) {
      if (T* found = transform_->child(i).gameObject().getComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive);
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  bool isDestroyRequested() const { return destroyRequested_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;

  void attach(std::unique_ptr<Component> component, std::uint8_t callbacks);
  bool tornDown() const { return stage_ == LifeStage::TornDown; }
  void parentChanged();
  void refreshHierarchy();
  // Appends without clearing, so collectInChildren can gather a whole subtree into one vector.
  template <class T>
  void collect(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyRequested_) {
        out.push_back(found);
      }
    }
  }
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    collect(out);
    for (int i = 0; i < transform_->childCount(); ++i) {
      transform_->child(i).gameObject().collectInChildren(out, includeInactive);
    }
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  // Created until torn down, then deleted with the next sweep; its place in the
  // hierarchy is fixed from the moment its teardown begins.
  LifeStage stage_ = LifeStage::Created;
  bool activeSelf_ = true;
  // Cached result of activeSelf_ on this object and its ancestors, so readers need no walk up the
  // tree.
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  Scene* scene_;
  // Not an owner: it points at the Transform held in components_[0].
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
