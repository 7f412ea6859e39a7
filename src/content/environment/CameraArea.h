#pragma once
#include "content/environment/PlayArea.h"
#include "platform/core/scene.h"
#include "world/Landslider.h"

namespace game::content {

// The scene shake manager's profile the landslide rumbles with.
inline constexpr const char* kLandslideShake = Landslider::kShakeProfile;

// The camera's companions: the checkpoint arrow, draw distances, the screenshot keys and
// the weather riding on the vehicle camera; the shake manager with its profiles and pool,
// whose shakes the fixed cameras of the cut-ins and the landslide show. The snow scene
// gets its snow curtain, the others a random rainy day.
void buildCameras(engine::Scene& scene, int environment, const Play& play);

}  // namespace game::content
