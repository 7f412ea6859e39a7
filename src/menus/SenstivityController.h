#pragma once
#include "platform/core/engine.h"

namespace engine {
class Camera;
class Slider;
}  // namespace engine

namespace game {

class OrbitCameraMenu;
class PauseMenuManager;

// The menu's look-around sensitivity: its slider drives the menu orbit camera's speed
// and the process-wide sensitivity, and is kept in the saved record.
class SenstivityController : public engine::Behaviour {
 public:
  float Value = 1.0f;
  engine::Ref<engine::Camera> camera;
  engine::Ref<OrbitCameraMenu> orbitcamera;  // found on camera when enabled
  engine::Ref<engine::Slider> slr;
  bool isTutorialDone = false;
  engine::Ref<PauseMenuManager> pauseMenuManager;

  void onEnable() override;
  void update() override;
  void onDisable() override;

  // Bound to the slider's change.
  void OnValueChanged(float v);
  void HideFireTutorial();
};

}  // namespace game
