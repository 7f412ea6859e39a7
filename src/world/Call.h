#pragma once
#include "world/AICarDriver.h"

namespace game {

// An opponent's route keeper without the driving: it keeps the navigator's target and
// the waypoint count current and writes nothing to the control hub. Its waypoints stop
// counting while inBrakeZone is set, which only the scene does.
class Call : public AICarDriver {
 public:
  void fixedUpdate() override;
};

}  // namespace game
