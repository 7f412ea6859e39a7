#pragma once
#include "platform/core/engine.h"

namespace game::content {

// Hands a crane mission over to the vehicle once its cut-scene has ended. A crane mission
// is a dog level to the crane, and on a dog level the scene's controller waits for the dog
// to walk in, which the crane's loading replaces; so when the crane sets play going, this
// starts it the way every other mission starts: the vehicle spawned (the clip crane has
// already spawned it), the reset button shown and, 0.1 s later, the driving controls.
class CraneHandover : public engine::Behaviour {
 public:
  void update() override;

 private:
  void handOver();

  bool cutSceneSeen_ = false;  // play was held while the crane worked
  bool handedOver_ = false;
};

}  // namespace game::content
