#pragma once
#include "platform/core/engine.h"

namespace game {

// On a drivable vehicle: once the player's vehicle has lain on its side or its roof for
// `seconds`, the spawner offers the reset (its revive hint on the reset button). One
// offer per upset; it watches again once the vehicle stands on its wheels.
class OverturnWatch : public engine::Behaviour {
 public:
  float tiltLimit = 60.0f;  // degrees off upright that no driving gets out of
  float seconds = 2.0f;

  void update() override;

 private:
  bool isPlayersVehicle() const;

  float upsetFor_ = 0.0f;
  bool offered_ = false;
};

}  // namespace game
