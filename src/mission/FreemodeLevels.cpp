/*
 * Moves the area on by one block per call, hiding the block left behind and showing the next, with
 * a matching switch in Levels. PreviousLevel is the current block's index and also tells the first
 * step from later ones.
 */
#include "mission/FreemodeLevels.h"

#include <string>

#include "mission/SceneObjects.h"

namespace game {

namespace {
// Does no range check, so the index must have passed hasEntry first.
const engine::Ref<engine::GameObject>& at(const std::vector<engine::Ref<engine::GameObject>>& list,
                                          int i) {
  return list[static_cast<std::size_t>(i)];
}
}  // namespace

void FreemodeLevels::Freemode() {
  // Every index is checked first, so past the last block nothing changes half-way.
  bool goingOn = PreviousLevel > 0;
  // The first step raises NextLevel before using it, so it checks the entry one further on.
  bool levelsThere =
      goingOn ? hasEntry(Levels.size(), NextLevel) && hasEntry(Levels.size(), PreviousLevel)
              : hasEntry(Levels.size(), NextLevel + 1);
  bool blocksThere =
      hasEntry(Blocks.size(), PreviousLevel) && hasEntry(Blocks.size(), PreviousLevel + 1);
  if (!levelsThere || !blocksThere) {
    reportMissingEntry(*this, "Freemode",
                       "no free-driving block after block " + std::to_string(PreviousLevel) + " (" +
                           std::to_string(Blocks.size()) + " blocks, " +
                           std::to_string(Levels.size()) + " levels)");
    return;
  }
  setActiveIfSet(at(Blocks, PreviousLevel), false);
  if (goingOn) {
    setActiveIfSet(at(Levels, NextLevel), true);
    setActiveIfSet(at(Levels, PreviousLevel), false);
  } else {
    // Starting from 0 and 0, this step shows level 1 and block 1 and leaves both indices at 1.
    NextLevel += 1;
    setActiveIfSet(at(Levels, NextLevel), true);
  }
  PreviousLevel += 1;
  setActiveIfSet(at(Blocks, PreviousLevel), true);
}

}  // namespace game
