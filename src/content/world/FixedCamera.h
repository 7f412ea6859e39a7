#pragma once
#include <string>

#include "content/builders/Pose.h"
#include "platform/core/engine.h"

namespace game::content {

// Drawn over the vehicle camera and the interior view while its object is active.
inline constexpr float kFixedCameraDepth = 3.0f;

// A fixed camera at pose under parent: it holds that pose and takes the scene's camera
// shakes (MyCameraScript), and shows while its object is active. It starts inactive;
// whatever cuts to it (a cut-in, the landslide) switches it on and off.
engine::GameObject& addFixedCamera(engine::GameObject& parent, std::string name, const Pose& pose);

}  // namespace game::content
