#pragma once
#include "platform/core/engine.h"

namespace game {

// The counter of a cargo object.
class Goods2 : public engine::Behaviour {
 public:
  int Totalgoods = 0;
};

}  // namespace game
