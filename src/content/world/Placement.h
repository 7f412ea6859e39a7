#pragma once
#include <string>

#include "content/builders/Pose.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"

namespace game::content {

// A copy of prefab under parent, named name (a name paths can reach), at pose in parent's
// space. It wakes when the outermost build ends, so a caller inside a build scope fills
// its fields first.
engine::GameObject& placePrefab(engine::GameObject& parent, std::string name,
                                const engine::Prefab& prefab, const Pose& pose);

}  // namespace game::content
