#pragma once

namespace engine {

// What a distance beyond a path's ends means.
enum class PathEndRule {
  Stop,  // clamped to the ends
  Loop,  // wrapped round, as on a closed path
};

}  // namespace engine
