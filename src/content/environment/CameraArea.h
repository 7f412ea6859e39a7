#pragma once
#include "content/environment/GroundArea.h"
#include "content/environment/PlayArea.h"
#include "platform/core/scene.h"

namespace game::content {

// The scene manager's shake profile: the landslide's rumble, fading in over 0.1 s and out
// over 1 s.
inline constexpr const char* kLandslideShake = "Landslide";

// The camera's companions: the checkpoint arrow, draw distances, the screenshot keys and
// the weather riding on the vehicle camera; the fixed overview camera with the shake
// manager and its pool. The snow scene gets its snow curtain, the others a random rainy day.
void buildCameras(engine::Scene& scene, int environment, const Play& play, const Ground& ground);

}  // namespace game::content
