#pragma once
#include "content/environment/GroundArea.h"
#include "platform/core/scene.h"

namespace game::content {

// Layers whose scenery the vehicle camera stops drawing early (see LayerCullingScript).
inline constexpr int kFarSceneryLayer = 14;    // tree lines, drawn to 120
inline constexpr int kSwingingPropLayer = 16;  // signs and lanterns, drawn to 80
inline constexpr int kSmallPropLayer = 21;     // fence posts and crates, drawn to 60

// "Effects": scrolling water and mud, swinging signs and lanterns, and the scenery put on
// the short-draw layers, and the scene's skid-mark manager. Scenery only: nothing here
// collides or takes part in a mission.
void buildEffects(engine::Scene& scene, const Ground& ground);

}  // namespace game::content
