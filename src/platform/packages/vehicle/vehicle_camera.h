#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace engine::vehicle {

class CameraOrbit;

enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3, CINEMATIC = 4, TOP = 5, ORBIT = 6 };
inline constexpr int kCameraModeCount = 7;

// The camera rig that follows the player's car: it moves its own object (the camera) after
// all per-frame updates, the way the current mode says.
class VehicleCamera : public Behaviour {
 public:
  CameraMode cameraMode = CameraMode::TPS;
  int cameraSwitchCount = 0;  // the mode number changeCamera advances from

  float tpsDistance = 6.5f;
  float tpsHeight = 2.2f;
  float tpsDamping = 6.0f;                         // how fast the chase camera catches up
  glm::vec3 firstPersonOffset{0.0f, 1.25f, 0.3f};  // in the car's space
  glm::vec3 wheelOffset{1.15f, 0.45f, 0.9f};
  float fixedDistance = 40.0f;  // the fixed camera moves ahead when the car is this far
  float cinematicDistance = 10.0f;
  float cinematicSpeed = 12.0f;  // degrees per second around the car
  float topHeight = 25.0f;
  float orbitDistance = 7.0f;

  // Game hook: runs each time the orbit mode is switched on.
  std::function<void()> onOrbitModeEnabled;

  void setPlayerVehicle(Transform* vehicle);
  Transform* playerVehicle() const { return target_.get(); }

  // Advances the switch counter by one, wrapping, and applies the mode with that number.
  void changeCamera();
  void setCameraMode(CameraMode mode);  // cameraMode = mode, applied now
  void applyCameraMode();               // applies cameraMode now

  void awake() override;
  void lateUpdate() override;

 private:
  void place(float dt, bool snap);
  void chase(const Transform& car, float dt, bool snap);
  void lookFrom(glm::vec3 position, glm::vec3 at);

  Ref<Transform> target_;
  Ref<CameraOrbit> orbit_;
  glm::vec3 fixedPoint_{0.0f};
  float cinematicAngle_ = 0.0f;
  CameraMode applied_ = CameraMode::TPS;
  bool snapNext_ = true;
};

}  // namespace engine::vehicle
