#pragma once
#include <memory>

#include "content/GameContent.h"
#include "platform/core/scene.h"

namespace game::content {

// Registers the three environment scenes under MConstants::Env_1 to Env_3 with build
// indices 1 to 3, each built from content.
void registerEnvironmentScenes(std::shared_ptr<const GameContent> content);

// Environment 1 to 3 into scene. The scene holds every mission of the environment; the
// few values the whole scene shares for one mission (the briefing's text, the number of
// laps, the dog the on-foot camera follows) are the mission the menus chose.
void buildEnvironment(engine::Scene& scene, int environment, const GameContent& content);

}  // namespace game::content
