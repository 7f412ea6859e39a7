/*
 * Keeps the master volume in the engine's subsystem; NaN is dropped first because std::clamp would
 * let it through.
 */
#include "platform/media/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace engine {

float AudioListener::volume() { return Engine::require().system<AudioListener>().volume_; }

void AudioListener::setVolume(float volume) {
  if (std::isnan(volume)) return;
  Engine::require().system<AudioListener>().volume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
