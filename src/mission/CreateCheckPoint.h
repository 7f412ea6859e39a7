#pragma once
#include "platform/core/engine.h"

namespace game {

// Makes a copy of a checkpoint at a marker, for scene events.
class CreateCheckPoint : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> parent;
  engine::Prefab clone;
  engine::Ref<engine::Transform> transformPos;

  void createObject();
};

}  // namespace game
