#pragma once
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace game {

// The settings pop-up: steering mode, sound, graphics quality and the privacy policy,
// each kept in the saved record. It may also sit in a mission's pause menu, where the
// steering mode changes only while the vehicle controls wait.
class SettingMenuManger : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Tilt;
  engine::Ref<engine::Image> Steering;
  engine::Ref<engine::Image> buttons;
  // Sprite ids: [0] the normal look, [1] the selected one.
  std::vector<std::string> TiltSprite;
  std::vector<std::string> SteeringSprite;
  std::vector<std::string> buttonsSprite;
  engine::Ref<engine::Toggle> toggleSound;
  engine::Ref<engine::Toggle> toggleQuality;  // on: high quality
  engine::Ref<engine::GameObject> qualityDialog;
  engine::Ref<engine::GameObject> highQualityWarning;
  engine::Ref<engine::GameObject> Privacypolicy;

  static constexpr int kHighQualityLevel = 6;
  static constexpr int kLowQualityLevel = 2;
  static constexpr double kQualityDelaySeconds = 1.0;  // real time

  void onEnable() override;
  void onDisable() override;

  // 0 buttons, 1 tilt, 2 steering wheel; any other index only saves.
  void ChangeController(int index);
  void ToggleSound();
  // Shows the pending panel; the toggle's state is applied after one second of real time.
  void ToggleQuality();
  void changeQuality();
  void ShowPrivacypolicy();

 private:
  engine::Routine applyQualityLater();
  void showSelectedMode(int index);

  int pendingQualityChanges_ = 0;
};

}  // namespace game
