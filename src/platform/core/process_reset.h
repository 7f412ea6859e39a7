#pragma once
// Process-wide state (the random generator, the main-thread queue, the game's static
// state and static instances) registers how it returns to its start, once, where it is
// defined. Every new Engine runs them all, so no run and no test sees what an earlier
// one left behind.
//
//   static inline const bool registered_ = engine::ProcessReset::add([] { count = 0; });
#include <functional>

namespace engine {

class ProcessReset {
 public:
  // Returns true, so that a registration can initialise a static.
  static bool add(std::function<void()> reset);
  // Runs every registered reset in registration order (the Engine does, at construction).
  static void runAll();
};

}  // namespace engine
