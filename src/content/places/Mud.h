#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "content/places/Places.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game::content {

// The mud of a patch: a body with a collider in it is slowed by extra drag, its own drag
// given back once the last of its colliders has left.
class MudDrag : public engine::Behaviour {
 public:
  float drag = 0.25f;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  struct Held {
    engine::Ref<engine::Rigidbody> body;
    int colliders = 0;
    float ownDrag = 0.0f;
  };
  Held* find(engine::Rigidbody* body);

  std::vector<Held> held_;
};

// The patches under parent: each drawn on the ground (surface gives its height) and a
// trigger with its MudDrag.
void buildMud(engine::GameObject& parent, const std::vector<MudPatch>& patches,
              const std::function<float(glm::vec2)>& surface, glm::vec4 colour);

}  // namespace game::content
