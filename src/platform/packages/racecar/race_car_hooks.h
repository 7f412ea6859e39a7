#pragma once
#include <functional>

#include "platform/core/subsystem.h"

namespace engine::racecar {

class AIRaceCar;

// Where the game reaches into the race-car package; owned by the engine for the whole run.
class RaceCarHooks final : public Subsystem {
 public:
  static RaceCarHooks& current();

  // Runs when each race car starts, before it drives (the game sets its top speed).
  std::function<void(AIRaceCar&)> onCarStart;
};

}  // namespace engine::racecar
