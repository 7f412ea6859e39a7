#pragma once
#include <vector>

#include "menus/MainMenuManager.h"
#include "menus/RecordRef.h"
#include "platform/core/engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct PlayerCar;

// The full garage: a ring of five vehicles, one shown at a time, the leaving one driving
// off towards `target`; buying with coins, five upgrades with cash, and bars for the four
// statistics with a preview of the next upgrade.
class VehicleMenuManager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> back;
  std::vector<engine::Ref<engine::GameObject>> GarageCars;  // vehicle n at n - 1
  engine::Ref<MainMenuManager> menuManger;
  engine::Ref<engine::GameObject> carLock;
  engine::Ref<engine::Transform> target;
  float speed = 10.0f;  // units per second
  engine::Ref<engine::GameObject> BuyButton;
  engine::Ref<engine::GameObject> UpgradeButton;
  engine::Ref<engine::GameObject> FullyUpgradedButton;
  engine::Ref<engine::Text> BuyPrice;
  engine::Ref<engine::Text> UpgradePrice;
  // Index 1 of each shows the current value, every other image the next upgrade's.
  std::vector<engine::Ref<engine::Image>> SpeedBars;
  std::vector<engine::Ref<engine::Image>> AccBars;
  std::vector<engine::Ref<engine::Image>> CtrlBars;
  std::vector<engine::Ref<engine::Image>> N2oBars;
  bool move = false;
  int currentCar = 1;
  int previousCar = 1;
  static constexpr int maxCars = 5;
  static constexpr int minCars = 1;
  RecordRef playerData;
  static constexpr float MAX_SPEED = 220.0f;
  static constexpr float MAX_ACC = 50.0f;
  static constexpr float MAX_CTRL = 100.0f;
  static constexpr float MAX_N2O = 100.0f;
  bool isMoveAble = true;
  bool isReset = false;

  static constexpr int kMaxUpgradeLevel = 5;
  static constexpr float kStepLockSeconds = 1.5f;
  // Where a vehicle that has driven off waits, out of view.
  static constexpr glm::vec3 kParkPosition{-24.36f, 1.51f, 13.45f};

  void onEnable() override;
  void onDisable() override;
  void update() override;

  // Bound to the arrow buttons; ignored for 1.5 s after a step.
  void loadNextCar();
  void loadPreviousCar();
  void makeMoveAble() { isMoveAble = true; }
  // Bound to the confirm buttons of the unlock and upgrade pop-ups. Each pays only for
  // what it can give: nothing for an owned vehicle, a fully upgraded one, or a balance
  // that does not cover the price. Either way the confirmed pop-up closes.
  void Unlock();
  void upgrade();
  // Bound to the free-coins button.
  void ShowRewardedAdd();
  void refreshContent();
  void moveCars() {}

  // A statistic raised by one upgrade, in single precision as the bars preview it.
  static float upgraded(float value) { return value + value * 10.0f / 100.0f; }

 private:
  void step(int direction);
  void driveOff();
  void showCar(int car);
  engine::GameObject& carModel(int car, const char* method);
  void refreshButtons(const PlayerCar& car);
  void refreshBars(const PlayerCar& car);
};

}  // namespace game
