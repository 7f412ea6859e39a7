#include "platform/render/audio_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

std::size_t frames(float seconds) {
  return static_cast<std::size_t>(std::max(seconds, 0.0f) * kSampleRate);
}

float seconds(std::size_t i) { return static_cast<float>(i) / kSampleRate; }

// A quick attack and an exponential decay, so nothing starts or ends with a click.
float envelope(float t, float attack, float decay) {
  return std::min(1.0f, t / attack) * std::exp(-t / decay);
}

// Adds a sine tone with an envelope, starting at `start` seconds.
void tone(Samples& out, float start, float hz, float length, float level, float decay) {
  const std::size_t first = frames(start);
  const std::size_t count = std::min(frames(length), out.size() - std::min(first, out.size()));
  for (std::size_t i = 0; i < count; ++i) {
    const float t = seconds(i);
    out[first + i] += level * envelope(t, 0.004f, decay) * std::sin(kTau * hz * t);
  }
}

}  // namespace

float Noise::next() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float EngineTone::next(float hz, float brightness, float rough) {
  phase_ += hz / kSampleRate;
  phase_ -= std::floor(phase_);
  // A narrow pulse per firing, rich in harmonics; the filter decides how many are heard.
  const float pulse = phase_ < 0.18 ? 1.0f : -0.22f;
  const float cutoff = 150.0f + 2600.0f * std::clamp(brightness, 0.0f, 1.0f);
  const float k = 1.0f - std::exp(-kTau * cutoff / kSampleRate);
  low_ += k * (pulse + rough * noise_.next() - low_);
  return 0.6f * low_;
}

Samples click() {
  Samples out(frames(0.03f));
  Noise noise;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = seconds(i);
    out[i] =
        envelope(t, 0.0005f, 0.004f) * (0.5f * noise.next() + 0.5f * std::sin(kTau * 2200 * t));
  }
  return out;
}

Samples coin() {
  Samples out(frames(0.35f));
  tone(out, 0.0f, 988, 0.08f, 0.45f, 0.05f);  // B5 then E6, the classic pick-up
  tone(out, 0.07f, 1319, 0.28f, 0.45f, 0.09f);
  return out;
}

Samples beep(float hz, float length) {
  Samples out(frames(length));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = seconds(i);
    const float edge = std::min({1.0f, t / 0.005f, (length - t) / 0.02f});
    out[i] = 0.45f * std::max(edge, 0.0f) * (std::sin(kTau * hz * t) > 0 ? 1.0f : -1.0f) * 0.6f;
  }
  return out;
}

Samples bark(float length) {
  Samples out(frames(length));
  Noise noise;
  // Two yelps: a pitch that drops fast, a growl of noise under it.
  for (float start : {0.0f, 0.28f}) {
    const std::size_t first = frames(start);
    for (std::size_t i = 0; first + i < out.size() && i < frames(0.22f); ++i) {
      const float t = seconds(i);
      const float hz = 620.0f * std::exp(-t * 6.0f) + 240.0f;
      const float voice = std::sin(kTau * hz * t) + 0.4f * std::sin(kTau * 2 * hz * t);
      out[first + i] += 0.35f * envelope(t, 0.006f, 0.06f) * (voice + 0.5f * noise.next());
    }
  }
  return out;
}

Samples chime(bool win) {
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C major, up or down
  Samples out(frames(1.1f));
  for (int n = 0; n < 4; ++n) {
    const float hz = win ? notes[n] : notes[3 - n] * 0.5f;
    tone(out, 0.14f * static_cast<float>(n), hz, 0.7f, 0.3f, win ? 0.25f : 0.35f);
  }
  return out;
}

Samples pickup(float length) {
  Samples out(frames(length));
  tone(out, 0.0f, 880, length, 0.35f, 0.12f);
  tone(out, 0.05f, 1760, length - 0.05f, 0.2f, 0.1f);
  return out;
}

Samples skid(float length) {
  Samples out(frames(length));
  Noise noise;
  float band = 0, low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Noise narrowed to a squeal: the difference of two low-passes.
    const float n = noise.next();
    band += 0.25f * (n - band);
    low += 0.05f * (n - low);
    const float t = seconds(i);
    out[i] = 0.9f * std::min({1.0f, t / 0.05f, (length - t) / 0.1f}) * (band - low);
  }
  return out;
}

Samples flash(float length) {
  Samples out(frames(length));
  Noise noise;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = seconds(i);
    const float second = t > 0.08f ? envelope(t - 0.08f, 0.001f, 0.02f) : 0.0f;
    out[i] = 0.5f * noise.next() * (envelope(t, 0.001f, 0.015f) + second);
  }
  return out;
}

Samples music() {
  // Four seconds of a quiet open fifth that loops without a seam: every partial fits a
  // whole number of cycles into the loop.
  constexpr float kLoop = 4.0f;
  Samples out(frames(kLoop));
  const float partials[] = {110.0f, 165.0f, 220.0f, 330.0f};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = seconds(i);
    const float swell = 0.75f + 0.25f * std::sin(kTau * t / kLoop);
    float sum = 0;
    for (float hz : partials) sum += std::sin(kTau * hz * t) / (hz / 110.0f);
    out[i] = 0.06f * swell * sum;
  }
  return out;
}

Samples blip() {
  Samples out(frames(0.12f));
  tone(out, 0.0f, 660, 0.12f, 0.25f, 0.03f);
  return out;
}

}  // namespace engine::audio
