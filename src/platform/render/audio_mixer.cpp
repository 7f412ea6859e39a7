/*
 * Turns the frame's list of audio sources into a fixed set of voices and sums those voices into
 * 16-bit stereo. update() matches sources to voices by key, starts or restarts clips and sets the
 * gains each voice should reach. mix() then moves the heard gains toward those targets sample by
 * sample, adds up the voices and frees the finished ones. The two meet only in the voice pool:
 * update() never frees a voice, it just leaves it unseen with zero targets, and mix() hands it
 * back once it is silent.
 */
#include "platform/render/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// Gains glide by at most this much a sample (about 5 ms from full to silent), so a stop
// or a volume jump does not crack.
constexpr float kGlide = 1.0f / 256.0f;

// The last step lands exactly on the target, since a remaining distance below kGlide is added
// whole. mix() relies on this when it compares a gain with 0.0f to free a voice.
float glide(float now, float target) { return now + std::clamp(target - now, -kGlide, kGlide); }

std::int16_t toPcm(float value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

// One-shots carry the key of their source too, so they are skipped here; otherwise a source could
// take over its own one-shot.
AudioMixer::Voice* AudioMixer::sourceVoice(std::uint64_t key) {
  for (Voice& v : voices_)
    if (v.used && !v.oneShot && v.key == key) return &v;
  return nullptr;
}

AudioMixer::Voice* AudioMixer::freeVoice() {
  for (Voice& v : voices_)
    if (!v.used) return &v;
  return nullptr;  // a full pool drops the newest sound, not one that is playing
}

void AudioMixer::start(Voice& voice, std::uint64_t key, const Sound* sound, bool oneShot) {
  // Resetting the whole voice rewinds the position and clears `ended`, the gains and the tone's
  // state, so a reused slot keeps nothing of its last sound.
  voice = Voice{};
  voice.used = true;
  voice.oneShot = oneShot;
  voice.key = key;
  voice.sound = sound;
}

void AudioMixer::follow(Voice& voice, const SourceState& source) {
  voice.seen = true;
  voice.targetLeft = source.left * voice.volumeScale;
  voice.targetRight = source.right * voice.volumeScale;
  // A one-shot takes only the gains of its source. It keeps the default rate of 1 and no loop, so
  // it plays once at its own speed and ends.
  if (voice.oneShot) return;
  voice.rate = source.rate;
  voice.loop = source.loop;
  voice.engineHz = source.engineHz;
  voice.brightness = source.brightness;
}

void AudioMixer::update(std::span<const SourceState> sources, std::span<const OneShotStart> shots) {
  for (Voice& v : voices_) v.seen = false;
  for (const SourceState& s : sources) {
    Voice* voice = sourceVoice(s.key);
    // A new start count restarts the clip even when the sound is the same; a restart reuses the
    // voice it has and needs no free slot.
    const bool restart = voice && (voice->start != s.start || voice->sound != s.sound);
    if (s.playing && s.sound && (!voice || restart)) {
      if (!voice) voice = freeVoice();
      if (!voice) continue;
      start(*voice, s.key, s.sound, false);
      voice->start = s.start;
      follow(*voice, s);
      voice->left = voice->targetLeft;  // a fresh start is at its volume at once
      voice->right = voice->targetRight;
    } else if (voice && s.playing) {
      follow(*voice, s);
    }
    // This runs for sources that are not playing as well, so a one-shot keeps its gain after its
    // source's own clip has stopped.
    for (Voice& v : voices_)
      if (v.used && v.oneShot && v.key == s.key) follow(v, s);
  }
  for (const OneShotStart& shot : shots) {
    Voice* voice = freeVoice();
    if (!voice || !shot.sound) continue;
    start(*voice, shot.key, shot.sound, true);
    // The scale has to be set before follow(), which multiplies it into the targets. If no source
    // has the shot's key, the targets stay zero and mix() frees the voice at its first sample.
    voice->volumeScale = shot.volumeScale;
    for (const SourceState& s : sources)
      if (s.key == shot.key) follow(*voice, s);
    voice->left = voice->targetLeft;
    voice->right = voice->targetRight;
  }
  // A stopped, disabled or vanished source fades out within the next few milliseconds.
  for (Voice& v : voices_)
    if (v.used && !v.seen) v.targetLeft = v.targetRight = 0.0f;
}

float AudioMixer::sample(Voice& v) {
  // Engine sounds are generated, not read from samples: they never set `ended`, so such a voice is
  // freed only by fading out.
  if (v.sound->kind != Sound::Kind::Samples) {
    const float rough = v.sound->kind == Sound::Kind::EngineOff ? 0.5f : 0.15f;
    return v.tone.next(v.engineHz, v.brightness, rough);
  }
  if (v.ended) return 0.0f;
  const Samples& s = v.sound->samples;
  const double length = static_cast<double>(s.size());
  if (v.position >= length) {
    // The test for an empty clip also keeps fmod() from dividing by a length of zero.
    if (!v.loop || s.empty()) {
      v.ended = true;
      return 0.0f;
    }
    // Keeping the remainder holds the loop in time: with 4 samples, a position of 5.5 goes on at
    // 1.5, not at 0.
    v.position = std::fmod(v.position, length);
  }
  const auto i = static_cast<std::size_t>(v.position);
  const float fraction = static_cast<float>(v.position - static_cast<double>(i));
  // The last sample blends into the first when looping and into silence otherwise. With 4 samples
  // and a position of 3.5, a loop gives the midpoint of s[3] and s[0].
  const float next = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.0f);
  // A negative rate counts as zero, so the position never runs below the start of the clip.
  v.position += std::max(v.rate, 0.0f);
  return s[i] + (next - s[i]) * fraction;
}

void AudioMixer::mix(std::span<std::int16_t> stereo) {
  // Stops before an unpaired last value, which is left as it was.
  for (std::size_t f = 0; f + 1 < stereo.size(); f += 2) {
    float left = 0, right = 0;
    for (Voice& v : voices_) {
      if (!v.used) continue;
      v.left = glide(v.left, v.targetLeft);
      v.right = glide(v.right, v.targetRight);
      const float value = sample(v);
      left += value * v.left;
      right += value * v.right;
      // A one-shot that has ended, or a voice faded out that nobody wants back, is free.
      const bool faded = !v.seen && v.left == 0.0f && v.right == 0.0f;
      // A source's clip that has run out keeps its voice while the source still reports it as
      // playing. Freed earlier, the next update() would find no voice for that key and play the
      // clip again from the top.
      if (faded || (v.ended && (v.oneShot || !v.seen))) v.used = false;
    }
    stereo[f] = toPcm(left);
    stereo[f + 1] = toPcm(right);
  }
}

std::size_t AudioMixer::activeVoices() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.used; }));
}

}  // namespace engine::audio
