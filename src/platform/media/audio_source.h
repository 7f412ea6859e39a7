#pragma once
#include <cstdint>
#include <deque>

#include "platform/core/behaviour.h"
#include "platform/media/audio_clip.h"

namespace engine {

// A sound emitter. Playback runs in real time, as sound does while the game is paused;
// a delayed start counts scaled game time. With playOnAwake (the default) the clip starts
// each time the source is enabled; disabling the source or deactivating its object
// stops it.
class AudioSource : public Behaviour {
 public:
  struct OneShot {
    std::string clip;
    float volumeScale = 1.0f;
    double time = 0;  // scaled game time when it was played
  };
  static constexpr std::size_t kOneShotHistory = 64;

  explicit AudioSource(AudioClip clip = {}, bool playOnAwake = true)
      : clip_(std::move(clip)), playOnAwake_(playOnAwake) {}

  const AudioClip& clip() const { return clip_; }
  void setClip(AudioClip clip) { clip_ = std::move(clip); }

  // Starts the clip from the beginning. A source that is disabled or on an inactive
  // object can't play: a warning, nothing else. A source without a clip stays silent.
  void play();
  // Starts the clip once `seconds` of scaled game time have passed.
  void playDelayed(float seconds);
  void stop();
  // Plays a clip over whatever is playing, without changing this source's state.
  void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);

  // True from the actual start until stop() or, for a non-looping clip of known length,
  // its end. False while a delayed start is still waiting.
  bool isPlaying() const;
  bool isScheduled() const;
  // Counts actual starts, so an observer can tell a restart from an ongoing play.
  std::uint64_t startCount() const;
  // The latest one-shots, oldest first, and how many there were in all.
  const std::deque<OneShot>& oneShots() const { return oneShots_; }
  std::uint64_t oneShotCount() const { return oneShotCount_; }

  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void setPitch(float pitch) { pitch_ = pitch; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  // What the speaker gets: this volume times the master volume, 0 when muted.
  float effectiveVolume() const;

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  bool canPlay(const char* operation) const;
  void startNow() const;
  // Starts a delayed play that is due; whoever looks first in a frame (this source's
  // update or an observer) starts it, so everyone in that frame sees the same state.
  void settle() const;

  AudioClip clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_;
  mutable bool playing_ = false;
  mutable bool scheduled_ = false;
  double dueTime_ = 0;                // scaled game time of a delayed start
  mutable double startRealtime_ = 0;  // real time of the actual start
  mutable std::uint64_t startCount_ = 0;
  std::deque<OneShot> oneShots_;
  std::uint64_t oneShotCount_ = 0;
};

}  // namespace engine
