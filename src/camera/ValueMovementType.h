#pragma once

namespace Tolvane::CameraShake {

// How a shake offset approaches its random sample each frame.
enum class ValueMovementType : int {
  LerpType = 0,         // linear interpolation
  SlerpType = 1,        // spherical interpolation of vectors
  MoveTowardsType = 2,  // move by at most the step
};

}  // namespace Tolvane::CameraShake
