#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The tween package's ease curves, by their usual names ("easeInOutExpo").
enum class Ease {
  Linear,
  Spring,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInQuart,
  EaseOutQuart,
  EaseInOutQuart,
  EaseInQuint,
  EaseOutQuint,
  EaseInOutQuint,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInCirc,
  EaseOutCirc,
  EaseInOutCirc,
  EaseInBounce,
  EaseOutBounce,
  EaseInOutBounce,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInElastic,
  EaseOutElastic,
  EaseInOutElastic,
};

// Progress along the curve for t in [0, 1]: 0 at 0 and 1 at 1; back, elastic and spring
// overshoot in between. t outside [0, 1] is clamped.
float evaluate(Ease ease, float t);

// The curve of a name as scenes write it, any letter case; nothing for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
