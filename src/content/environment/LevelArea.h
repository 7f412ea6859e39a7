#pragma once
#include <vector>

#include "content/Missions.h"
#include "content/environment/SetContext.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace game {
class Level;
}

namespace game::content {

struct LevelRefs {
  engine::Ref<Level> level;
  // Fences that keep the walking dog near its vehicle; removed when play starts.
  std::vector<engine::Ref<engine::GameObject>> blockers;
};

// One mission as its scene object Level<n> under parent, hidden until the scene's
// controller picks it, so everything in it wakes only when it is played: the start marker
// (Start), the dog's start (DogStart), the story camera of its briefing (StoryCamera), the
// intro cameras (IntroCamera<i>), the fences of the dog's walk (Blockers), the route, the
// opponents (Opponents), a crane mission's crane, a lap mission's finish gate and the
// mission's world sets (World).
LevelRefs buildLevel(engine::GameObject& parent, const Mission& mission, const SetContext& context);

}  // namespace game::content
