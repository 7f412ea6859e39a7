/*
 * Sums the running shakes into one offset and lays it over the transform's local pose. Each
 * lateUpdate() removes the previous offset, ticks the shakes, drops the finished ones and applies
 * the new sum. The transform's version number, saved after applying, shows whether the pose is
 * still the one the shaker wrote. That order matters: without the removal, offsets would pile up
 * from frame to frame.
 */
#include "platform/packages/camera_shake/camera_shaker.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {

std::shared_ptr<CameraShakeInstance> CameraShaker::shakeOnce(float magnitude, float roughness,
                                                             float fadeInSeconds,
                                                             float fadeOutSeconds) {
  return shakeOnce(magnitude, roughness, fadeInSeconds, fadeOutSeconds, defaultPositionInfluence,
                   defaultRotationInfluence);
}

std::shared_ptr<CameraShakeInstance> CameraShaker::shakeOnce(float magnitude, float roughness,
                                                             float fadeInSeconds,
                                                             float fadeOutSeconds,
                                                             glm::vec3 positionInfluence,
                                                             glm::vec3 rotationInfluence) {
  // Far-apart noise rows, so the axes and overlapping shakes move independently.
  glm::vec3 seed{Random::range(0.0f, 1000.0f), Random::range(0.0f, 1000.0f),
                 Random::range(0.0f, 1000.0f)};
  auto shake = std::make_shared<CameraShakeInstance>(magnitude, roughness, fadeInSeconds,
                                                     fadeOutSeconds, seed);
  shake->positionInfluence = positionInfluence;
  shake->rotationInfluence = rotationInfluence;
  // The list and the caller share the instance, so startFadeOut() on the returned handle affects
  // the running shake.
  shakes_.push_back(shake);
  return shake;
}

CameraShaker* CameraShaker::main() { return findObjectOfType<CameraShaker>(); }

void CameraShaker::lateUpdate() {
  takeBack();
  float dt = Time::deltaTime();
  positionOffset_ = glm::vec3(0.0f);
  rotationOffset_ = glm::vec3(0.0f);
  for (const auto& shake : shakes_) {
    glm::vec3 amount = shake->tick(dt);
    // An amount of 2 with influences 0.15 and 1 adds 0.3 units and 2 degrees.
    positionOffset_ += amount * shake->positionInfluence;
    rotationOffset_ += amount * shake->rotationInfluence;
  }
  // A shake that has just ended returned zero from its tick, so dropping it causes no jump.
  std::erase_if(shakes_, [](const auto& shake) { return !shake->isShaking(); });
  apply();
}

// Leaves the pose without an offset. The shakes stay listed and do not advance until lateUpdate()
// runs again.
void CameraShaker::onDisable() { takeBack(); }

void CameraShaker::takeBack() {
  if (!applied_) return;
  applied_ = false;
  Transform& t = transform();
  if (t.version() != appliedVersion_) return;  // re-placed since: nothing of ours is left
  t.setLocalPosition(t.localPosition() - appliedPosition_);
  // The offset was multiplied on the right, so its inverse must go on the right too.
  t.setLocalRotation(t.localRotation() * glm::inverse(appliedRotation_));
}

void CameraShaker::apply() {
  if (positionOffset_ == glm::vec3(0.0f) && rotationOffset_ == glm::vec3(0.0f)) return;
  Transform& t = transform();
  appliedPosition_ = positionOffset_;
  appliedRotation_ = fromEuler(rotationOffset_);
  t.setLocalPosition(t.localPosition() + appliedPosition_);
  t.setLocalRotation(t.localRotation() * appliedRotation_);
  // Read after both setters, so the shaker's own writes are not taken for someone else's.
  appliedVersion_ = t.version();
  applied_ = true;
}

}  // namespace engine
