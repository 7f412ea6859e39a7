#pragma once
#include <vector>

#include "mission/cameralist.h"
#include "platform/core/engine.h"

namespace game {

// What the two crane cut-scenes share.

// Switches on the cut-scene cameras the level's flags ask for, any combination.
void activeCraneCameras(const engine::Component& crane,
                        const std::vector<engine::Ref<engine::GameObject>>& cameras,
                        const cameralist& flags);

// Images of the objects' Image components on or off; objects without one are skipped.
void setImagesEnabled(const std::vector<engine::Ref<engine::GameObject>>& objects, bool enabled);

}  // namespace game
