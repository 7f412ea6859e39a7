#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/audio_bank.h"
#include "platform/render/audio_cues.h"
#include "platform/render/audio_mixer.h"

namespace engine {
class AudioSource;
}

namespace engine::audio {

// The engine voice's tone for the revs: the firing rate of a four-stroke four (two
// firings a turn) and a filter that opens with the revs and the throttle.
struct EngineRevs {
  float hz;
  float brightness;
};
EngineRevs engineRevs(float rpm, float minRPM, float maxRPM, float throttle);

// Reads, on the main thread, what the mixer needs this frame: every audio source on an
// active object with its gains, the listener (the main camera) and the one-shots played
// since the last frame, and the interface's cues.
class AudioFeed {
 public:
  explicit AudioFeed(AudioBank& bank) : bank_(bank), cues_(bank) {}

  void gather();
  void cue(std::string clip) { cues_.cue(std::move(clip)); }
  std::span<const SourceState> sources() const { return sources_; }
  std::span<const OneShotStart> shots() const { return shots_; }

 private:
  struct Listener;
  SourceState stateOf(const AudioSource& source, const Listener& listener);
  void collectShots(const AudioSource& source, std::uint64_t key);

  AudioBank& bank_;
  AudioCues cues_;
  std::vector<SourceState> sources_;
  std::vector<OneShotStart> shots_;
  std::unordered_map<std::uint64_t, std::uint64_t> shotsHeard_;  // by source key
  std::unordered_map<std::uint64_t, std::uint64_t> heardNow_;    // this gather's, kept warm
  double lastTime_ = 0;  // game time of the last gather: newer one-shots are new
};

}  // namespace engine::audio
