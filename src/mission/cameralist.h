#pragma once

namespace game {

// Which of the three crane cut-scene cameras a level switches on.
struct cameralist {
  bool Cranecamera1 = false;
  bool Cranecamera2 = false;
  bool Cranecamera3 = false;
};

}  // namespace game
