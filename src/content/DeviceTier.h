#pragma once
#include "platform/core/scene.h"

namespace game {
class VarnDeviceSettings;
}

namespace game::content {

// The device tier check of the first scene, which runs before any ad is loaded.
VarnDeviceSettings& addDeviceTier(engine::Scene& scene);

}  // namespace game::content
