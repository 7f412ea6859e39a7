#pragma once
#include "content/Catalogue.h"
#include "platform/core/prefab.h"

namespace game::content {

// The saved-progress object: the progress owner with the catalogue defaults beneath it,
// so both survive scene loads together.
engine::Prefab progressPrefab(const Catalogue& catalogue);

}  // namespace game::content
