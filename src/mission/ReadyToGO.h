#pragma once
#include <vector>

#include "platform/core/engine.h"

namespace engine::vehicle {
class DrivingButtons;
}

namespace game {

// The start of a mission: the briefing with the level's story camera, then the count-in,
// then the driving controls. The count-in keeps real time, so a slowed game does not
// slow it.
class ReadyToGO : public engine::Behaviour {
 public:
  static inline int count = 0;
  std::vector<engine::Ref<engine::GameObject>> TextArray;
  engine::Ref<engine::GameObject> blackImage;
  engine::Ref<engine::vehicle::DrivingButtons> vehicleButtons;
  engine::Ref<engine::GameObject> MissionInfo;

  void start() override;

  // Bound to the briefing's start button.
  void StartGame();
  void readyToGo();
  void Counter();

 private:
  engine::Routine waitAndCount();
};

}  // namespace game
