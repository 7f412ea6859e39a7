#pragma once
#include <vector>

#include "content/Missions.h"
#include "content/environment/GroundArea.h"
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
// controller picks it: the start marker (Start), the dog's start (DogStart), the story
// camera of its briefing (StoryCamera), the fences of the dog's walk (Blockers), the
// route and the opponents (Opponents).
LevelRefs buildLevel(engine::GameObject& parent, const Mission& mission, const Ground& ground);

}  // namespace game::content
