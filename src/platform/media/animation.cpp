/*
 * Advances a playhead through the current clip and fires the events it passes. play() resets the
 * playhead, update() moves it by scaled time and calls fire() for each stretch covered, and fired_
 * marks where the next stretch begins. Events can call back into this component, so play, stop and
 * addClip bump generation_, which tells fire() and update() to leave the clip alone.
 */
#include "platform/media/animation.h"

#include <algorithm>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/media/clip_event_receiver.h"

namespace engine {

void Animation::addClip(AnimationClip clip) {
  // Stable, so events at the same time fire in the order they were listed.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  if (auto it = std::find_if(clips_.begin(), clips_.end(),
                             [&](const AnimationClip& c) { return c.name == clip.name; });
      it != clips_.end()) {
    *it = std::move(clip);
  } else {
    clips_.push_back(std::move(clip));
  }
  ++generation_;
}

bool Animation::hasClip(std::string_view name) const { return find(name) != nullptr; }

const AnimationClip* Animation::find(std::string_view name) const {
  for (const AnimationClip& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

bool Animation::play(std::string_view clipName) {
  if (!find(clipName)) {
    Debug::logWarning("Animation on '" + gameObject().path() + "': no clip named '" +
                      std::string(clipName) + "'");
    return false;
  }
  if (isPlaying(clipName)) return true;
  current_ = std::string(clipName);
  playing_ = true;
  time_ = 0.0f;
  // Below zero, because fire() leaves out its lower bound: an event at time 0 would otherwise be
  // skipped.
  fired_ = -1.0f;
  ++generation_;
  return true;
}

void Animation::stop() {
  playing_ = false;
  ++generation_;
}

void Animation::onEnable() {
  if (playAutomatically_ && !clips_.empty() && !playing_) play(clips_.front().name);
}

bool Animation::fire(const AnimationClip& clip, float from, float to) {
  unsigned generation = generation_;
  for (const AnimationClip::Event& event : clip.events) {
    if (event.time <= from || event.time > to) continue;
    if (!event.function.empty()) {
      std::string function = event.function;  // the receiver may replace this very clip
      sendClipEvent(gameObject(), function, std::string(clip.name));
    } else if (event.callback) {
      auto callback = event.callback;  // the callback may replace this very clip
      callback();
    } else {
      continue;
    }
    // After a change the clip reference and its event list may be gone, so the walk ends before
    // touching them again.
    if (generation_ != generation) return false;
  }
  return true;
}

void Animation::update() {
  if (!playing_) return;
  const AnimationClip* clip = find(current_);
  if (!clip) return;
  time_ += Time::deltaTime() * speed_;
  // A long frame over a short looping clip wraps more than once; a bound keeps it sane.
  for (int wraps = 0; clip->length > 0.0f && time_ >= clip->length && wraps < 64; ++wraps) {
    // With a looping clip of length 1 and the playhead at 2.3, this fires the whole clip twice,
    // and the call after the loop covers the events up to 0.3.
    if (!fire(*clip, fired_, clip->length)) return;
    if (!clip->loop) {
      time_ = clip->length;
      playing_ = false;
      return;
    }
    time_ -= clip->length;
    fired_ = -1.0f;
  }
  if (fire(*clip, fired_, time_)) fired_ = time_;
}

}  // namespace engine
