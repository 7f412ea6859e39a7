#pragma once

namespace game {

// The master volume while the game is stopped for a panel, and back to the player's own
// setting when it goes on.
struct PlayerSound {
  static void mute();
  // On or off as the saved setting says; without the progress owner it stays as it is.
  static void restore();
};

}  // namespace game
