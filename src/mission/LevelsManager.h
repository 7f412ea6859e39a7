#pragma once
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/media/material.h"

namespace game {

class Level;

// The environment scene's controller: picks the mission of the current level (or the
// free-driving area), and brings play to the point where the player drives, at once or
// after the dog has walked into the vehicle.
class LevelsManager : public engine::Behaviour {
 public:
  static inline engine::Ref<LevelsManager> instance;

  std::vector<engine::Ref<Level>> Levels;
  int currentLevelsNumbersOfLaps = 2;
  int totalVehicleReachedBeforePlayer = 0;
  int PlayerPosition = 0;
  int PlayerLaps = 0;
  float startTime = 0.0f;
  float endTime = 0.0f;
  int currentLevel = 0;
  std::vector<int> ranksList;
  engine::Ref<engine::GameObject> freeModeLevel;
  engine::Ref<engine::GameObject> freeModeSpawnPoint;
  engine::Ref<engine::GameObject> Crane;
  engine::Ref<engine::GameObject> vehicleCamera;
  engine::Material greenCheckPointMaterial;
  std::vector<engine::Material> skyMats;
  engine::Ref<engine::GameObject> env;
  engine::Ref<engine::GameObject> coinAnim;
  engine::Ref<engine::GameObject> DogAnimations;
  engine::Ref<engine::GameObject> ThirdPersonAnim;
  std::vector<engine::Ref<engine::GameObject>> Buttons;
  std::vector<engine::Ref<engine::GameObject>> dummyCars;
  std::vector<engine::Ref<engine::GameObject>> dogs;
  std::vector<engine::Ref<engine::GameObject>> Colliders;
  int randomDogNum = 0;

  void awake() override;
  void start() override;

  void Activelevel();
  bool ShowStoryCamera();
  void HideStoryCamera();
  void StartGame();
  void EnterCar();
  void StartFreeMode();
  void SetStartTime();
  void SetEndTime();

  // The mission of CurrentLevelNumber in LEVEL and SNOW mode; null in FREE mode (which
  // never reads Levels) and when this scene has no entry for the number.
  Level* playedLevel() const;
  // The same for the loaded scene's controller; null without one.
  static Level* current();

 private:
  void startDogPhase(Level& level);
  void reportMissingLevel(std::string_view method) const;
};

}  // namespace game
