#pragma once
// Tells the story of a mission as the game plays it, one line per step: the scene, the
// dog's walk, the vehicle, the briefing and count-in, every checkpoint and lap, the end
// and its reason, revive and pause, the results with their reward, and the save.
#include <string>

#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace sim {

class Narrator {
 public:
  // After each frame: says what changed.
  void afterFrame();

  bool resultsShown() const { return results_; }
  bool won() const { return won_; }

 private:
  struct Record {
    int gold = 0;
    int cash = 0;
    int xp = 0;
  };

  void newScene();
  void watchDog();
  void watchVehicle();
  void watchStart();
  void watchRoute();
  void watchEnd();
  void watchPanels();
  void watchResults();
  static Record snapshot();

  const engine::Scene* scene_ = nullptr;
  std::string sceneName_;
  bool walking_ = false;
  bool inVehicle_ = false;
  engine::Ref<engine::Transform> vehicle_;
  bool briefing_ = false;
  int countStep_ = -1;
  bool controls_ = false;
  engine::Ref<engine::GameObject> revivePoint_;
  bool armed_ = false;
  int laps_ = 0;
  bool over_ = false;
  bool reviveOffer_ = false;
  bool paused_ = false;
  bool results_ = false;
  bool won_ = false;
  Record before_;
};

}  // namespace sim
