#pragma once
#include <cstdint>
#include <vector>

// Every sound of the desktop build is made here at start-up: short, deterministic
// recipes in place of sample files. Mono floats in [-1, 1] at kSampleRate.
namespace engine::audio {

constexpr int kSampleRate = 48000;
using Samples = std::vector<float>;

Samples click();
Samples coin();
Samples beep(float hz, float seconds);  // the count-in: short high steps, a longer "go"
Samples bark(float seconds);
Samples chime(bool win);        // a rising arpeggio for a win, a falling one for a loss
Samples pickup(float seconds);  // a checkpoint passed
Samples skid(float seconds);
Samples flash(float seconds);  // a camera shutter
Samples music();               // a soft looping pad under the mission
Samples blip();                // any sound nobody has made a recipe for

// A noise source that is the same on every run.
class Noise {
 public:
  float next();

 private:
  std::uint32_t state_ = 0x9E3779B9u;
};

// The running engine: a pulse train at the firing rate through a low-pass filter that
// opens with the revs, plus a rough rumble. Runs on the audio thread; no allocation.
class EngineTone {
 public:
  // hz: the firing rate; brightness 0..1 opens the filter; rough 0..1 mixes in noise.
  float next(float hz, float brightness, float rough);

 private:
  double phase_ = 0;
  float low_ = 0;
  Noise noise_;
};

}  // namespace engine::audio
