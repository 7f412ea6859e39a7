#pragma once
#include "platform/core/engine.h"
#include "platform/media/material.h"

namespace game {

// Picks the day's weather once: clear three times in four, otherwise rain with its own
// sky and a darker ambient light.
class WeatherEffcetManager : public engine::Behaviour {
 public:
  engine::Material clearDaySkyBox;
  engine::Material rainyDaySkyBox;
  engine::Ref<engine::GameObject> rainEffect;
  engine::Ref<engine::GameObject> clearDayEffect;
  bool isRainMode = false;  // set: always the clear day

  void start() override;
};

}  // namespace game
