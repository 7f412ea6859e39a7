#pragma once
#include <map>
#include <vector>

#include "menus/MainMenuManager.h"
#include "menus/RecordRef.h"
#include "platform/core/engine.h"

namespace engine {
class Text;
}

namespace game {

// The reduced garage: vehicles switch at once, no upgrades; the ring holds every display
// model; a locked selection falls back to the last unlocked vehicle; an interstitial may
// show when it opens.
class VehicleMenuManagerOffRoad : public engine::Behaviour {
 public:
  engine::Ref<MainMenuManager> menuManger;
  engine::Ref<engine::GameObject> carLock;
  engine::Ref<engine::Text> BuyPrice;
  std::vector<engine::Ref<engine::GameObject>> GarageCars;  // vehicle n at n - 1
  RecordRef playerData;
  engine::Ref<engine::GameObject> BuyButton;
  bool isMoveAble = true;
  int currentCar = 1;
  int previousCar = 1;
  int maxCars = 5;  // the number of display models once enabled
  static constexpr int minCars = 1;

  static constexpr float kNextLockSeconds = 0.25f;
  static constexpr float kPreviousLockSeconds = 0.2f;
  static constexpr float kShowLift = 0.2f;
  static constexpr float kAdNoticeSeconds = 0.5f;

  void onEnable() override;
  void onDisable() override;

  // Bound to the arrow buttons; ignored while a step's short lock lasts.
  void loadNextCar();
  void loadPreviousCar();
  void makeMoveAble() { isMoveAble = true; }
  // Bound to the unlock pop-up's confirm button; pays nothing for an owned vehicle or a
  // balance that does not cover the price, and closes the pop-up either way.
  void Unlock();
  // Bound to the free-coins button.
  void ShowRewardedAdd();
  void refreshContent();
  void showAd();

 private:
  void step(int direction, float lockSeconds);
  void lift(int car);
  engine::GameObject& carModel(int car, const char* method);

  // The height each model was first shown at by a step: a model shown again stands there
  // instead of climbing with every visit.
  std::map<int, float> shownHeight_;
};

}  // namespace game
