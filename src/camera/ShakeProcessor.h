#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "camera/ShakeInfo.h"
#include "platform/core/engine.h"

namespace Tolvane::CameraShake {

// One running shake on a pooled object: it plays its profile, drawing a random offset at
// random intervals, until its time runs out and it hands its object back to the pool.
// The manager drives it; it has no callbacks of its own.
class ShakeProcessor : public engine::Behaviour {
 public:
  engine::Ref<ShakeInfo> Info;
  glm::vec3 ShakeLocalPos{0.0f};
  glm::quat ShakeLocalRot{1.0f, 0.0f, 0.0f, 0.0f};
  float CurrentShakeDuration = 0.0f;  // seconds left
  glm::vec3 rndPos{0.0f};
  glm::vec3 rndRot{0.0f};
  float timeReady = 0.0f;  // game time when the next sample is due
  bool doPause = false;

  // Starts the profile in Info from its beginning.
  virtual void Init();
  // One frame of the shake; true when it drew a new sample this frame.
  virtual bool Actualize();

  void Stop();  // at most 0.5 s left, then it ends as usual
  void Pause();
  void Continue();

 private:
  struct Reach {
    bool inRange = true;
    float weight = 1.0f;
    glm::vec3 direction{1.0f};  // in the camera's axes
  };
  Reach reach() const;
  void drawSample(float t, const Reach& reach);
  void finish();
};

}  // namespace Tolvane::CameraShake
