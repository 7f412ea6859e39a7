#include "platform/render/audio_device.h"

#include <SDL.h>

#include <span>
#include <string>

#include "platform/core/debug.h"

namespace engine {

AudioDevice::AudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::logWarning(std::string("sound: no audio driver (") + SDL_GetError() +
                      "), playing silent");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = audio::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms a callback
  want.callback = &AudioDevice::callback;
  want.userdata = this;
  // No changes allowed: SDL converts whatever the card wants from exactly this format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    Debug::logWarning(std::string("sound: no audio device (") + SDL_GetError() +
                      "), playing silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for the callback: the mixer is still alive here
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::feed() {
  feed_.gather();
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.update(feed_.sources(), feed_.shots());
  SDL_UnlockAudioDevice(device_);
}

// The audio thread, with the device lock held by SDL.
void AudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  static_cast<AudioDevice*>(self)->mixer_.mix(
      std::span(samples, static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

}  // namespace engine
