#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/render/audio_bank.h"

namespace engine::audio {

// One audio source as the main thread saw it this frame.
struct SourceState {
  std::uint64_t key = 0;    // the source's identity (its creation serial)
  std::uint64_t start = 0;  // its start count: a new value plays the clip from the top
  bool playing = false;     // false: only its one-shots can sound
  const Sound* sound = nullptr;
  bool loop = false;
  float rate = 1.0f;  // the pitch: playback speed of samples
  float left = 0.0f;  // channel gains: volume, master volume, distance and pan
  float right = 0.0f;
  float engineHz = 0.0f;  // the engine voices: firing rate and filter from the revs
  float brightness = 0.0f;
};

// A one-shot played this frame over whatever its source plays.
struct OneShotStart {
  std::uint64_t key = 0;  // the source it belongs to: it follows that source's gain
  const Sound* sound = nullptr;
  float volumeScale = 1.0f;
};

// Mixes the sounds of the frame into 16-bit stereo. update() runs on the main thread,
// mix() on the audio thread; the caller keeps them apart (the device lock). Neither
// allocates: the voices are a fixed pool, and the sounds live in the bank.
class AudioMixer {
 public:
  static constexpr std::size_t kVoices = 64;

  // The frame's sources, every one of them: a voice whose source is missing stops.
  void update(std::span<const SourceState> sources, std::span<const OneShotStart> shots);
  // Interleaved left/right; the sum is clamped, never wrapped.
  void mix(std::span<std::int16_t> stereo);
  std::size_t activeVoices() const;

 private:
  struct Voice {
    bool used = false;
    bool oneShot = false;
    bool seen = false;
    bool ended = false;  // a source's clip that ran out: silent until it is restarted
    std::uint64_t key = 0;
    std::uint64_t start = 0;
    const Sound* sound = nullptr;
    bool loop = false;
    double position = 0;
    float rate = 1.0f;
    float volumeScale = 1.0f;
    float left = 0, right = 0;              // what is heard now
    float targetLeft = 0, targetRight = 0;  // where the frame wants it
    float engineHz = 0, brightness = 0;
    EngineTone tone;
  };

  Voice* sourceVoice(std::uint64_t key);
  Voice* freeVoice();
  static void start(Voice& voice, std::uint64_t key, const Sound* sound, bool oneShot);
  void follow(Voice& voice, const SourceState& source);
  static float sample(Voice& voice);  // the voice's next mono sample

  std::array<Voice, kVoices> voices_{};
};

}  // namespace engine::audio
