#pragma once
#include <vector>

#include "mission/cameralist.h"
#include "platform/core/engine.h"
#include "state/GOODS_TYPES.h"

namespace engine::racecar {
class AIRaceCar;
}

namespace game {

// One mission of an environment scene: its start marker, opponents, cameras and the
// rules its clock and cargo follow. Every value is set in the scene.
class Level : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::racecar::AIRaceCar>> smartCarList;
  int noLaps = 0;
  engine::Ref<engine::GameObject> LastKnownPosition;
  engine::Ref<engine::GameObject> dogPosition;
  std::vector<engine::Ref<engine::GameObject>> CamerasList;
  std::vector<float> timesList;
  int goodsPercentage = 0;
  bool isTimedMission = false;
  bool isSurvivalMission = false;
  bool isPickUpLevel = false;
  bool dogLevel = false;
  cameralist Cranecameras;
  GOODS_TYPES goodType = GOODS_TYPES::Dalmatian_SV_IP_MX;
  float time = 0.0f;
  engine::Ref<engine::GameObject> storyCamera;
  int index = 0;
  engine::Ref<engine::GameObject> Craneposition;
  int thisLevelCarIndex = 0;
  int thisLeveldogIndex = 0;

  // A dog level starts with the player walking the dog in, unless a crane loads it.
  bool walksTheDog() const { return dogLevel && !Craneposition; }

  void onEnable() override;

  // index is 1-based: ActiveCamera(1) shows CamerasList[0].
  void ActiveCamera(int index);
  // Hides the intro cameras and lets the opponents go one by one, 1.5 s apart.
  void DeActiveCameras();
  void activeCars();
  void setTimesList();
};

}  // namespace game
