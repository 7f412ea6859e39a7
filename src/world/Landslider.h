#pragma once
#include "platform/core/engine.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// The landslide: the player's vehicle sets the rocks falling under a gravity of their
// own, with a message, a camera shake and, with CameraShow, the landslide camera while
// the vehicle is held. It runs once; the rocks are cleared away 20 s after they fell.
class Landslider : public engine::Behaviour {
 public:
  // The scene shake manager's profile the slide rumbles with.
  static constexpr const char* kShakeProfile = "Landslide";

  engine::Ref<engine::GameObject> statement;  // the on-screen message
  float Deactivestatement = 0.0f;             // seconds until the message and the slide end
  engine::Ref<engine::GameObject> LandsliderBlock;
  bool statementshow = false;
  bool CameraShow = false;
  float Drag = 0.0f;  // angular drag of each rock
  engine::Ref<engine::GameObject> Camera;
  float Activecamera = 0.0f;  // seconds until the camera goes off
  float RocksSpeed = 0.0f;    // the gravity's vertical part while the rocks fall
  engine::Ref<engine::GameObject> Rockes;

  void onTriggerEnter(engine::Collider& other) override;

  void ShakeCameraOnce();
  void StatementDeactive();
  void DeactiveCamera();
  void RockesDestroyer();

 private:
  void showStatement();
  void releaseRocks();
  void endSlide();
  void holdPlayerVehicle();
  void releasePlayerVehicle();

  engine::Ref<engine::Rigidbody> held_;  // the vehicle the camera shot holds
};

}  // namespace game
