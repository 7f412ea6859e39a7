#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
}
namespace engine::vehicle {
class VehicleCamera;
}

namespace game {

// A cut-in on the route: the player's vehicle drives in, the game slows to half speed, a
// fixed camera takes over and flashes once, then the vehicle camera comes back in the
// mode it had. It runs once.
class CameraTriger : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Camera;      // carries the flash sound
  engine::Ref<engine::GameObject> PointLight;  // optional flash light
  engine::Ref<engine::GameObject> image;       // flash overlay, shown with the light
  int value = 0;                               // the vehicle camera's mode before the cut-in

  void onTriggerEnter(engine::Collider& other) override;

  void Activeflash();
  void Deactive();
  void DeactiveCamera();

 private:
  engine::vehicle::VehicleCamera& vehicleCamera();
  void showChangeCameraButton(bool shown);
  void flash(bool on);

  bool running_ = false;  // between the entry and the hand-back
};

}  // namespace game
