#pragma once
#include "content/menu/MainMenuArea.h"
#include "platform/media/camera.h"

namespace game::content {

// Canvas/Popups/Settings: the steering modes Buttons, Tilt and Steering, the toggles
// Sound and Quality, the pending-quality panel QualityDialog with its Warning, Privacy
// with the panel PrivacyPolicy, the look-around slider Sensitivity that drives camera's
// orbit, and Close.
void buildSettings(const Menu& menu, engine::Camera& camera);

}  // namespace game::content
