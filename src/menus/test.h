#pragma once
#include "platform/core/engine.h"

namespace game {

// A debug button: each press logs the next level number with its environment.
class test : public engine::Behaviour {
 public:
  int x = 0;

  void btn();
};

}  // namespace game
