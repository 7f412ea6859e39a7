#pragma once
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace engine::vehicle {
class DrivingButtons;
}

namespace game {
class HudMenuManager;
}

namespace game::content {

// What the other areas link to on the mission HUD.
struct Hud {
  engine::Ref<HudMenuManager> hud;              // Canvas/Hud
  engine::Ref<engine::Button> reset;            // Canvas/Hud/Reset, bound to the spawner
  engine::Ref<engine::Text> resetCaption;       // Canvas/Hud/Reset/Caption
  engine::Ref<engine::Button> pause;            // Canvas/Hud/PauseButton, bound to the spawner
  engine::Ref<engine::GameObject> dogControls;  // Canvas/Hud/DogControls
  engine::Ref<engine::vehicle::DrivingButtons> driving;  // Canvas/Hud/Controls
  // Images hidden until play starts: the pause and camera buttons.
  std::vector<engine::Ref<engine::GameObject>> playButtons;
};

// The canvas and the HUD under it: health bar, clock, reset and pause buttons, the
// driving controls, the dog's on-foot controls, the tutorials and the objective panel.
// Panels that cover the HUD (results, revive, pause, loading) are added after it.
Hud buildHud(engine::Scene& scene);

// A button that closes the panel it sits on.
engine::Button& addCloseButton(engine::GameObject& panel, engine::Rect rect);

}  // namespace game::content
