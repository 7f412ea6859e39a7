/*
 * Maps progress t to eased progress for a named curve. evaluate() clamps t once and hands it to a
 * helper for the curve's family, so the helpers rely on t being within [0, 1]; easeFromName()
 * finds a curve through a lookup table. In helpers that take an Ease, the last return serves the
 * in-out case, whose two halves meet at t = 0.5 with the value 0.5.
 */
#include "platform/packages/tween/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float pow2(float x) { return std::pow(2.0f, x); }

// Four parabolas, each rising to 1 where it ends: the first ends at t = 1 / 2.75, and the others
// dip to 0.75, 0.9375 and 0.984375. At t = 0.5 the second gives 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
  if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
  return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

// In, out and in-out from one power curve.
float inPower(float t, int p) { return std::pow(t, float(p)); }
float outPower(float t, int p) { return 1.0f - std::pow(1.0f - t, float(p)); }
float inOutPower(float t, int p) {
  // For p = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; the factor 2^(p - 1) makes the
  // halves meet.
  return t < 0.5f ? std::pow(2.0f, float(p - 1)) * std::pow(t, float(p))
                  : 1.0f - std::pow(-2.0f * t + 2.0f, float(p)) / 2.0f;
}

float expo(Ease ease, float t) {
  // The powers never reach 0: at t = 0 the in curve would give 2^-10, about 0.001, so both ends
  // are set exactly.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (ease == Ease::EaseInExpo) return pow2(10.0f * t - 10.0f);
  if (ease == Ease::EaseOutExpo) return 1.0f - pow2(-10.0f * t);
  return t < 0.5f ? pow2(20.0f * t - 10.0f) / 2.0f : (2.0f - pow2(-20.0f * t + 10.0f)) / 2.0f;
}

float circ(Ease ease, float t) {
  // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. A t above 1 would put a negative number under
  // the root.
  if (ease == Ease::EaseInCirc) return 1.0f - std::sqrt(1.0f - t * t);
  if (ease == Ease::EaseOutCirc) return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
  return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                  : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
}

float back(Ease ease, float t) {
  constexpr float c3 = kBack + 1.0f;
  // Negative until t is about 0.63, so the motion first pulls back: t = 0.5 gives about -0.088.
  // The out case mirrors this, with about 1.088 at t = 0.5.
  if (ease == Ease::EaseInBack) return c3 * t * t * t - kBack * t * t;
  if (ease == Ease::EaseOutBack) {
    float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + kBack * u * u;
  }
  // About 2.59, stronger than kBack to make up for each half being drawn at half height; t = 0.25
  // gives about -0.1.
  constexpr float c2 = kBack * 1.525f;
  return t < 0.5f
             ? (4.0f * t * t * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
             : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (2.0f * t - 2.0f) + c2) + 2.0f) /
                   2.0f;
}

float elastic(Ease ease, float t) {
  // The wave does not land exactly on 0 and 1 in every case, so the ends are fixed here.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float c4 = 2.0f * kPi / 3.0f;
  constexpr float c5 = 2.0f * kPi / 4.5f;
  if (ease == Ease::EaseInElastic)
    return -pow2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c4);
  if (ease == Ease::EaseOutElastic)
    return pow2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c4) + 1.0f;
  float s = std::sin((20.0f * t - 11.125f) * c5);
  return t < 0.5f ? -(pow2(20.0f * t - 10.0f) * s) / 2.0f
                  : pow2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
}

float bounce(Ease ease, float t) {
  // The out curve run backwards and upside down: t = 0.5 gives 1 - 0.765625 = 0.234375.
  if (ease == Ease::EaseInBounce) return 1.0f - outBounce(1.0f - t);
  if (ease == Ease::EaseOutBounce) return outBounce(t);
  return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                  : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
}

// Overshoots and settles like a released spring.
float spring(float t) {
  // The sine is 0 at t = 0 and the power term is 0 at t = 1, so the curve starts at 0 and ends at
  // 1.
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
         (1.0f + 1.2f * (1.0f - t));
}

float sine(Ease ease, float t) {
  if (ease == Ease::EaseInSine) return 1.0f - std::cos(t * kPi / 2.0f);
  if (ease == Ease::EaseOutSine) return std::sin(t * kPi / 2.0f);
  return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

// Keys have to be lower case, because only the name looked up is folded. A new curve needs a line
// here, a case in evaluate() and a larger array size.
constexpr std::array<std::pair<std::string_view, Ease>, 32> kNames{{
    {"linear", Ease::Linear},
    {"spring", Ease::Spring},
    {"easeinquad", Ease::EaseInQuad},
    {"easeoutquad", Ease::EaseOutQuad},
    {"easeinoutquad", Ease::EaseInOutQuad},
    {"easeincubic", Ease::EaseInCubic},
    {"easeoutcubic", Ease::EaseOutCubic},
    {"easeinoutcubic", Ease::EaseInOutCubic},
    {"easeinquart", Ease::EaseInQuart},
    {"easeoutquart", Ease::EaseOutQuart},
    {"easeinoutquart", Ease::EaseInOutQuart},
    {"easeinquint", Ease::EaseInQuint},
    {"easeoutquint", Ease::EaseOutQuint},
    {"easeinoutquint", Ease::EaseInOutQuint},
    {"easeinsine", Ease::EaseInSine},
    {"easeoutsine", Ease::EaseOutSine},
    {"easeinoutsine", Ease::EaseInOutSine},
    {"easeinexpo", Ease::EaseInExpo},
    {"easeoutexpo", Ease::EaseOutExpo},
    {"easeinoutexpo", Ease::EaseInOutExpo},
    {"easeincirc", Ease::EaseInCirc},
    {"easeoutcirc", Ease::EaseOutCirc},
    {"easeinoutcirc", Ease::EaseInOutCirc},
    {"easeinbounce", Ease::EaseInBounce},
    {"easeoutbounce", Ease::EaseOutBounce},
    {"easeinoutbounce", Ease::EaseInOutBounce},
    {"easeinback", Ease::EaseInBack},
    {"easeoutback", Ease::EaseOutBack},
    {"easeinoutback", Ease::EaseInOutBack},
    {"easeinelastic", Ease::EaseInElastic},
    {"easeoutelastic", Ease::EaseOutElastic},
    {"easeinoutelastic", Ease::EaseInOutElastic},
}};
}  // namespace

float evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Spring:
      return spring(t);
    case Ease::EaseInQuad:
      return inPower(t, 2);
    case Ease::EaseOutQuad:
      return outPower(t, 2);
    case Ease::EaseInOutQuad:
      return inOutPower(t, 2);
    case Ease::EaseInCubic:
      return inPower(t, 3);
    case Ease::EaseOutCubic:
      return outPower(t, 3);
    case Ease::EaseInOutCubic:
      return inOutPower(t, 3);
    case Ease::EaseInQuart:
      return inPower(t, 4);
    case Ease::EaseOutQuart:
      return outPower(t, 4);
    case Ease::EaseInOutQuart:
      return inOutPower(t, 4);
    case Ease::EaseInQuint:
      return inPower(t, 5);
    case Ease::EaseOutQuint:
      return outPower(t, 5);
    case Ease::EaseInOutQuint:
      return inOutPower(t, 5);
    case Ease::EaseInSine:
    case Ease::EaseOutSine:
    case Ease::EaseInOutSine:
      return sine(ease, t);
    case Ease::EaseInExpo:
    case Ease::EaseOutExpo:
    case Ease::EaseInOutExpo:
      return expo(ease, t);
    case Ease::EaseInCirc:
    case Ease::EaseOutCirc:
    case Ease::EaseInOutCirc:
      return circ(ease, t);
    case Ease::EaseInBounce:
    case Ease::EaseOutBounce:
    case Ease::EaseInOutBounce:
      return bounce(ease, t);
    case Ease::EaseInBack:
    case Ease::EaseOutBack:
    case Ease::EaseInOutBack:
      return back(ease, t);
    case Ease::EaseInElastic:
    case Ease::EaseOutElastic:
    case Ease::EaseInOutElastic:
      return elastic(ease, t);
  }
  // Reached only by a value outside the enum, which then runs as linear.
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char matters, as tolower() is undefined for negative values other than
  // EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [key, ease] : kNames) {
    if (key == lower) return ease;
  }
  return std::nullopt;
}

}  // namespace engine
