#pragma once
#include "platform/core/engine.h"

namespace game {

// Hands a crane mission over to the vehicle once its cut-scene has ended. The cranes play
// only on a dog level, where the scene's controller leaves the start to the crane instead
// of a dog walk (Level::walksTheDog), but neither crane hands over the driving controls and
// the working one never spawns the vehicle; so when the crane sets play going, this starts
// it the way every other mission starts: the vehicle spawned (the clip crane has already
// spawned it), the reset button shown and, 0.1 s later, the driving controls.
class CraneHandover : public engine::Behaviour {
 public:
  void update() override;

 private:
  void handOver();

  bool cutSceneSeen_ = false;  // play was held while the crane worked
  bool handedOver_ = false;
};

}  // namespace game
