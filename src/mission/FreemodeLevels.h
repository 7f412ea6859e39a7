#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace game {

// Walks the free-driving area block by block, for scene events.
class FreemodeLevels : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> Levels;
  std::vector<engine::Ref<engine::GameObject>> Blocks;
  int NextLevel = 0;
  int PreviousLevel = 0;

  // Past the last block it logs the fault and changes nothing.
  void Freemode();
};

}  // namespace game
