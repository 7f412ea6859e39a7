#pragma once

namespace engine {

// Smooth gradient noise in [0, 1]: the same value for the same point, varying gently
// between neighbouring points, roughly one bump per unit.
float perlinNoise(float x, float y);

}  // namespace engine
