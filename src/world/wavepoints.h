#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace game {

// Walks a worker from point to point, in order; at the last point it starts over
// (returable) or stays.
class wavepoints : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Worker;
  bool returable = false;
  std::vector<engine::Ref<engine::GameObject>> Movementpoints;
  float speed = 0.0f;  // units per frame
  int counter = 0;     // the point being walked to

  void start() override;
  void update() override;

 private:
  void arrived(bool justNow);

  bool toldEnd_ = false;
};

}  // namespace game
