#pragma once
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace game {

// The mission clock: counts driving time every physics step, shows the time left (timed
// missions) or the time driven (free mode), and ends a timed mission when it runs out.
class Timer : public engine::Behaviour {
 public:
  static inline engine::Ref<Timer> Instance;
  engine::Ref<engine::Text> timerLabel;
  float time = 0.0f;
  float tempTime = 0.0f;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  // 3 with at least 30 % of the level's time left, 2 with at least 15 %, else 1.
  int getStars() const;
  // A revive gives the attempt its full time again.
  void resetTime();

  // "mm : ss", whole minutes and seconds truncated toward zero.
  static std::string format(float seconds);

 private:
  void show();

  engine::Ref<engine::Text> shownOn_;
  int shownWhole_ = 0;
};

}  // namespace game
