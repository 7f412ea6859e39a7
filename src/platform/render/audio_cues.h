#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/audio_bank.h"
#include "platform/render/audio_mixer.h"

namespace engine {
class GameObject;
}

namespace engine::audio {

// Sounds a player expects that the scenes leave to the presentation: the count-in
// beeps, the win and loss chimes, a coin picked up. Each is heard when an object of
// that name turns on (the count-in steps, the results panels) or turns itself off (a
// coin), through the master volume like every other sound.
class AudioCues {
 public:
  // The key the cues' one-shots are mixed under; no engine object has it.
  static constexpr std::uint64_t kKey = ~std::uint64_t{0};

  explicit AudioCues(AudioBank& bank) : bank_(bank) {}

  // Adds the cues' own source and the one-shots of what changed since the last call.
  void gather(std::vector<SourceState>& sources, std::vector<OneShotStart>& shots);
  // Plays clip once with the next gather: for what the interface does, not an object.
  void cue(std::string clip) { pending_.push_back(std::move(clip)); }

 private:
  // The cue an object stands for, or none; and whether it sounds on turning on or off.
  struct Rule {
    const char* clip;
    bool onActivation;
  };
  static const Rule* ruleFor(const GameObject& object);

  AudioBank& bank_;
  std::unordered_map<std::uint64_t, bool> wasOn_;  // by object serial
  std::unordered_map<std::uint64_t, bool> nowOn_;  // this gather's, kept warm
  std::vector<std::string> pending_;
};

}  // namespace engine::audio
