#pragma once
#include <string_view>

#include "platform/core/engine.h"
#include "platform/packages/pathfollow/path.h"

namespace game {

// One frame of a walk along a path at speed: the distance grows, the walker stands at
// that distance (held at the path's end), and the answer is true on the one frame the
// end is first reached. A walker without a path is switched off with one error line.
bool walkPath(engine::Behaviour& walker, std::string_view type,
              const engine::Ref<engine::Path>& path, float speed, float& travelled, bool& ended);

}  // namespace game
