#pragma once
#include "platform/core/component.h"

namespace engine {

// A particle emitter, kept as its switches: playing, and whether (and how fast) its
// emission module emits. Plays when enabled if playOnAwake is set; stops when disabled.
class ParticleSystem : public Component {
 public:
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  // Playing with emission on: new particles appear.
  bool isEmitting() const { return playing_ && emissionEnabled_ && rateOverTime_ > 0.0f; }

  bool emissionEnabled() const { return emissionEnabled_; }
  void setEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
  float rateOverTime() const { return rateOverTime_; }  // particles per second
  void setRateOverTime(float rate) { rateOverTime_ = rate < 0.0f ? 0.0f : rate; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }

  void onEnable() override {
    if (playOnAwake_) play();
  }
  void onDisable() override { stop(); }

 private:
  bool playing_ = false;
  bool emissionEnabled_ = true;
  bool playOnAwake_ = true;
  float rateOverTime_ = 10.0f;
};

}  // namespace engine
