#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/media/animation_clip.h"

namespace engine {

// Plays named clips in scaled game time and fires their events as the playhead passes
// them. A disabled component (or inactive object) holds the playhead where it is.
class Animation : public Behaviour {
 public:
  void addClip(AnimationClip clip);
  bool hasClip(std::string_view name) const;

  // Plays the named clip from its start; asking for the clip already playing lets it go
  // on. An unknown name is a warning and false.
  bool play(std::string_view clipName);
  void stop();
  bool isPlaying() const { return playing_; }
  bool isPlaying(std::string_view clipName) const { return playing_ && current_ == clipName; }
  // The clip played last, playing or not; empty before the first play.
  const std::string& clip() const { return current_; }
  float time() const { return time_; }

  // Plays the first clip added each time the component is enabled.
  bool playAutomatically() const { return playAutomatically_; }
  void setPlayAutomatically(bool play) { playAutomatically_ = play; }
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  void onEnable() override;
  void update() override;

 private:
  const AnimationClip* find(std::string_view name) const;
  // Fires the events in (from, to]; false when a callback played, stopped or added a
  // clip, which ends this frame's walk.
  bool fire(const AnimationClip& clip, float from, float to);

  std::vector<AnimationClip> clips_;
  std::string current_;
  bool playing_ = false;
  bool playAutomatically_ = true;
  float time_ = 0.0f;
  float fired_ = -1.0f;  // events up to this time have fired
  float speed_ = 1.0f;
  unsigned generation_ = 0;  // bumped by every play, stop and addClip
};

}  // namespace engine
