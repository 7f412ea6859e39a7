#pragma once
#include "platform/core/prefab.h"

namespace game::content {

// The cross-promotion panel: a canvas of its own above every menu, with the game's wide
// picture, icon, name, punch line and rating, an install and a close button.
engine::Prefab crossPromotionPrefab();

}  // namespace game::content
