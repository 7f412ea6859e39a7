#pragma once
#include <cstdint>
#include <string>

#include "platform/render/audio_bank.h"
#include "platform/render/audio_feed.h"
#include "platform/render/audio_mixer.h"

namespace engine {

// The desktop build's sound: an SDL audio device whose callback runs the mixer, fed once
// a frame from the engine's audio sources. Without a sound card (or with SDL's "dummy"
// driver) the game runs on, silent; feed() then only keeps the bookkeeping.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // On the main thread, after the engine's frame.
  void feed();
  // A sound of the interface itself (a button's click), heard with the next feed.
  void cue(std::string clip) { feed_.cue(std::move(clip)); }
  bool open() const { return device_ != 0; }

 private:
  static void callback(void* self, std::uint8_t* stream, int bytes);

  audio::AudioBank bank_;
  audio::AudioFeed feed_{bank_};
  audio::AudioMixer mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace engine
