#pragma once

namespace engine {

// Which clock a tween runs on: game time stops with the time scale, real time does not.
enum class TweenClock { Scaled, Unscaled };

}  // namespace engine
