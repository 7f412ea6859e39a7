#pragma once
#include "platform/core/engine.h"

namespace engine {
class Slider;
namespace vehicle {
class CameraOrbit;
class VehicleCamera;
}  // namespace vehicle
}  // namespace engine

namespace game {

class InteriorOrbitCamera;
class PlayerDataController;

// A mission slider that sets only the process-wide sensitivity and the record's value;
// the save comes with the record's next save.
class sensitivitycontroller2 : public engine::Behaviour {
 public:
  engine::Ref<PlayerDataController> playerdata;        // not used
  engine::Ref<engine::vehicle::VehicleCamera> camera;  // not used
  engine::Ref<InteriorOrbitCamera> IOC;                // not used
  engine::Ref<engine::Slider> slr;
  engine::Ref<engine::vehicle::CameraOrbit> orbitcamera;  // not used
  float Value = 0.0f;

  void start() override;
  void update() override;
};

}  // namespace game
