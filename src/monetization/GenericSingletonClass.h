#pragma once
// A behaviour with one live instance per process: found or made on first use, kept
// across scene loads; a second copy destroys itself.
#include <string>

#include "platform/core/engine.h"
#include "platform/core/type_name.h"

namespace game {

template <class T>
class GenericSingletonClass : public engine::Behaviour {
 public:
  static inline engine::Ref<T> instance;

  static T& Instance() {
    if (!instance) {
      if (T* existing = engine::findObjectOfType<T>()) {
        instance = existing;
      } else {
        engine::GameObject& object =
            engine::SceneManager::activeScene().createObject(shortTypeName());
        instance = &object.addComponent<T>();
      }
    }
    return *instance;
  }

  void awake() override {
    engine::dontDestroyOnLoad(gameObject());
    if (instance) {
      engine::destroy(gameObject());
    } else {
      instance = static_cast<T*>(this);
    }
  }

 private:
  static std::string shortTypeName() {
    std::string name = engine::demangle(typeid(T).name());
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }
};

}  // namespace game
