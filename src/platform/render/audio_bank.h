#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/audio_synth.h"

namespace engine::audio {

// What a clip name sounds like: recorded-style samples, or one of the two engine voices
// that are synthesised live from the revs.
struct Sound {
  enum class Kind { Samples, EngineOn, EngineOff };
  Kind kind = Kind::Samples;
  Samples samples;  // empty for the engine voices
};

// Every clip the scenes name, made once at start-up. The mixer keeps pointers into it,
// so the bank outlives the mixer and never changes after construction.
class AudioBank {
 public:
  AudioBank();

  // The sound for a clip name; an unknown name gets the soft blip and one warning.
  const Sound& find(std::string_view name);
  bool knows(std::string_view name) const;

 private:
  std::map<std::string, Sound, std::less<>> sounds_;
  Sound blip_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine::audio
