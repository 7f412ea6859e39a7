/*
 * Tracks what a sound source would be playing, using flags and clock readings. play() starts at
 * once, while playDelayed() records a due time that settle() later turns into a start. The state
 * queries and update() call settle() first, which is why the playback fields are mutable and
 * startNow() is const.
 */
#include "platform/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/media/audio_listener.h"

namespace engine {
namespace {
const Clock& clock() { return Engine::require().clock(); }
}  // namespace

bool AudioSource::canPlay(const char* operation) const {
  if (isActiveAndEnabled()) return true;
  Debug::logWarning(std::string("AudioSource.") + operation + " on '" + gameObject().path() +
                    "': can't play a disabled audio source");
  return false;
}

void AudioSource::play() {
  if (!canPlay("play")) return;
  // An immediate play replaces a waiting delayed start, even when there is no clip.
  scheduled_ = false;
  if (clip_.empty()) {
    playing_ = false;
    return;
  }
  startNow();
}

void AudioSource::playDelayed(float seconds) {
  if (!canPlay("playDelayed")) return;
  if (clip_.empty()) return;
  playing_ = false;
  scheduled_ = true;
  dueTime_ = clock().time + std::max(seconds, 0.0f);
}

void AudioSource::stop() {
  playing_ = false;
  scheduled_ = false;
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
  if (!canPlay("playOneShot") || clip.empty()) return;
  oneShots_.push_back({clip.name, volumeScale, clock().time});
  // Only the history is bounded; oneShotCount_ keeps counting past 64.
  if (oneShots_.size() > kOneShotHistory) oneShots_.pop_front();
  ++oneShotCount_;
}

void AudioSource::startNow() const {
  playing_ = true;
  scheduled_ = false;
  startRealtime_ = clock().realtime;
  ++startCount_;
}

void AudioSource::settle() const {
  if (scheduled_ && clock().time >= dueTime_) startNow();
}

bool AudioSource::isPlaying() const {
  settle();
  if (!playing_) return false;
  if (loop_ || clip_.length <= 0.0f || pitch_ == 0.0f) return true;
  // Pitch changes the duration and its sign does not matter: 3 seconds at pitch -1.5 last 2. Pitch
  // 0 has returned above, which avoids dividing by zero.
  double length = clip_.length / std::fabs(pitch_);
  return clock().realtime - startRealtime_ < length;
}

bool AudioSource::isScheduled() const {
  settle();
  return scheduled_;
}

std::uint64_t AudioSource::startCount() const {
  settle();
  return startCount_;
}

void AudioSource::setVolume(float volume) {
  if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::effectiveVolume() const {
  return mute_ ? 0.0f : volume_ * AudioListener::volume();
}

void AudioSource::onEnable() {
  if (playOnAwake_ && !clip_.empty()) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
  settle();
  // Latches the end, so a later change of loop, pitch or clip can't make a finished sound count as
  // playing again.
  if (playing_ && !isPlaying()) playing_ = false;  // the clip has ended
}

}  // namespace engine
