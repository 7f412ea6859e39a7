#pragma once
#include "platform/core/engine.h"

namespace engine {
class Slider;
namespace vehicle {
class CameraOrbit;
class VehicleCamera;
}  // namespace vehicle
}  // namespace engine

namespace game {

class PauseMenuManager;

// A mission's look-around sensitivity: its slider drives the vehicle camera's orbit and
// the process-wide sensitivity, and is kept in the saved record.
class SensitivityControlelr2 : public engine::Behaviour {
 public:
  float Value = 1.0f;
  engine::Ref<engine::vehicle::VehicleCamera> orbitcamera;
  engine::Ref<engine::vehicle::CameraOrbit> orbit;  // found on orbitcamera when enabled
  engine::Ref<engine::Slider> slr;
  bool isTutorialDone = false;
  engine::Ref<PauseMenuManager> pauseMenuManager;

  static constexpr float kMaxVerticalOrbitSpeed = 5.0f;

  void onEnable() override;
  void update() override;
  void onDisable() override;

  // Bound to the slider's change.
  void OnValueChanged(float v);
  void HideFireTutorial();
};

}  // namespace game
