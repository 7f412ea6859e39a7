#pragma once
#include <cstdint>

namespace engine {

// The engine's clocks, advanced by Engine::step.
class Clock {
 public:
  static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
  static constexpr int kMaxFixedStepsPerFrame = 8;

  double realtime = 0;     // real seconds since start, uncapped
  double time = 0;         // scaled game time at the start of this frame
  double fixedTime = 0;    // scaled game time of the current fixed step
  double accumulator = 0;  // scaled time not yet consumed by fixed steps
  float deltaTime = 0;     // scaled frame time
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  int frameCount = 0;
  std::uint64_t fixedSteps = 0;
  bool inFixedStep = false;
};

struct Time {
  static float time();
  static float deltaTime();  // fixedDeltaTime inside fixedUpdate
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static float timeScale();
  static void setTimeScale(float scale);  // negative counts as 0; NaN, inf: UsageError
  static double realtimeSinceStartup();
  static float unscaledDeltaTime();
  static int frameCount();
};

}  // namespace engine
