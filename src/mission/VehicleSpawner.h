#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine::vehicle {
class CarController;
class DrivingButtons;
class VehicleCamera;
}  // namespace engine::vehicle

namespace game {

// Creates the player's vehicle, hands it to the camera rig and the driving buttons, and
// puts it back on the road on a revive. When created it also installs the game's hooks
// into the driving packages.
class VehicleSpawner : public engine::Behaviour {
 public:
  std::vector<engine::Prefab> selectableVehicles;
  int selectedCarIndex = 0;
  int selectedBehaviorIndex = 0;
  engine::Ref<engine::GameObject> lastPosition;
  engine::Ref<engine::GameObject> PauseMenu;
  static inline engine::Ref<VehicleSpawner> instance;
  engine::Ref<engine::Transform> playerTransform;  // the vehicle the player drives now
  engine::Ref<engine::GameObject> resetBtn;
  engine::Ref<engine::Text> reviveText;
  engine::Ref<engine::vehicle::VehicleCamera> cam;
  int countAd = 0;
  glm::vec3 lastKnownPos{0.0f};
  glm::quat lastKnownRot{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::vehicle::DrivingButtons> mobileButtons;
  int count = 0;

  void awake() override;
  void start() override;

  void Spawn();
  void ResetCar();
  void switchVehicle(engine::vehicle::CarController* vehicle);
  void showResetInfo();
  void SelectVehicle(int index);
  void SelectBehavior(int index);
  void InitBehavior();
  void RestartScene();
  void PauseGame();
  void Quit();

 private:
  void installPackageHooks();
  bool takeSpawnPoint();
};

}  // namespace game
