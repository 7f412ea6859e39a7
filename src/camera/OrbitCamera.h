#pragma once
#include "camera/OrbitCameraMenu.h"

namespace game {

// The same orbit camera as the menu's, under the other name some scenes use.
class OrbitCamera final : public OrbitCameraMenu {};

}  // namespace game
