#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/behaviour.h"
#include "platform/packages/camera_shake/camera_shake_instance.h"

namespace engine {

// Sits on a camera and adds the running shakes to its local pose after the frame's
// updates. Whatever else places the camera keeps doing so: the shaker takes its own
// offset back out before adding the next one, unless someone rewrote the pose since.
// Shakes run on game time and are dropped once faded out.
class CameraShaker final : public Behaviour {
 public:
  glm::vec3 defaultPositionInfluence{0.15f};
  glm::vec3 defaultRotationInfluence{1.0f};

  // One shake that fades in over fadeInSeconds and out over fadeOutSeconds. The shaker
  // owns it while it runs; the caller may keep the handle to watch or cut it short.
  std::shared_ptr<CameraShakeInstance> shakeOnce(float magnitude, float roughness,
                                                 float fadeInSeconds, float fadeOutSeconds);
  std::shared_ptr<CameraShakeInstance> shakeOnce(float magnitude, float roughness,
                                                 float fadeInSeconds, float fadeOutSeconds,
                                                 glm::vec3 positionInfluence,
                                                 glm::vec3 rotationInfluence);

  const std::vector<std::shared_ptr<CameraShakeInstance>>& shakes() const { return shakes_; }
  glm::vec3 positionOffset() const { return positionOffset_; }
  glm::vec3 rotationOffset() const { return rotationOffset_; }  // Euler degrees

  // The first active shaker of the loaded scenes, or none.
  static CameraShaker* main();

  void lateUpdate() override;
  void onDisable() override;

 private:
  void takeBack();
  void apply();

  std::vector<std::shared_ptr<CameraShakeInstance>> shakes_;
  glm::vec3 positionOffset_{0.0f};
  glm::vec3 rotationOffset_{0.0f};
  glm::vec3 appliedPosition_{0.0f};
  glm::quat appliedRotation_{1, 0, 0, 0};
  std::uint32_t appliedVersion_ = 0;
  bool applied_ = false;
};

}  // namespace engine
