/*
 * Sets the listener's volume to 0 or 1. mute remembers nothing, so restore reads the saved setting
 * afresh each time.
 */
#include "mission/PlayerSound.h"

#include "platform/media/audio_listener.h"
#include "state/PlayerDataController.h"

namespace game {

void PlayerSound::mute() { engine::AudioListener::setVolume(0.0f); }

void PlayerSound::restore() {
  if (!PlayerDataController::Instance) return;
  const bool on = PlayerDataController::Instance->playerData.isSoundOn;
  engine::AudioListener::setVolume(on ? 1.0f : 0.0f);
}

}  // namespace game
