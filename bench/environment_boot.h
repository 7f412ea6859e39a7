#pragma once
// The environment scenes booted for a benchmark as the game boots them: the engine's
// warnings on stderr, the progress object, the three scenes built from content and an
// empty menu scene to leave a mission to.
#include <memory>

#include "content/GameContent.h"
#include "content/ProgressPrefab.h"
#include "content/environment/EnvironmentScenes.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "state/MConstants.h"

namespace bench {

inline void bootEnvironments(const std::shared_ptr<const game::content::GameContent>& content) {
  engine::Debug::setSink({}, engine::LogLevel::Warning);
  engine::instantiate(game::content::progressPrefab(content->catalogue));
  game::content::registerEnvironmentScenes(content);
  engine::SceneManager::registerScene(game::MConstants::MenuScene, 0, [](engine::Scene&) {});
}

}  // namespace bench
