#pragma once
#include <memory>

#include "content/GameContent.h"
#include "content/Promotions.h"
#include "platform/core/scene.h"

namespace game::content {

// Registers the menu scene under MConstants::MenuScene with build index 0, built from
// content and the embedded promotions (read here, once).
void registerMenuScene(std::shared_ptr<const GameContent> content);

// The menu scene into scene: the device tier check first, the promotion object when
// none lives yet, then the menu controller with its menus and pop-ups, the garage with
// its display models, the orbit camera over it, and every panel bound to its operations.
void buildMenuScene(engine::Scene& scene, const GameContent& content, const Promotions& promotions);

}  // namespace game::content
