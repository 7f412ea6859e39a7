#pragma once
// The saved look-around sensitivity as the three sensitivity sliders share it.

namespace game {

// A slider never starts below this, whatever the record says.
inline constexpr float kMinSensitivity = 0.3f;

// The record's value raised to the minimum when the progress owner exists; else fallback.
float startingSensitivity(float fallback);
// A slider moved: the record's value (not saved) and the process-wide one follow it.
void sensitivityChanged(float v);
// The record keeps v and is saved, when the progress owner exists.
void keepSensitivity(float v, const char* who);

}  // namespace game
