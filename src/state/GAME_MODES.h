#pragma once

namespace game {

// The game modes: free driving and the two mission careers.
enum class GAME_MODES : int { FREE = 0, LEVEL = 1, SNOW = 2 };

}  // namespace game
