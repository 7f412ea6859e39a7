/*
 * Plays one shake step by step. After the manager has set Info and called Init, each Actualize
 * works out the progress and the camera's reach, draws a random target when one is due, and
 * derives this frame's offset and rotation from it. The time left drives everything: Pause freezes
 * it, Stop cuts it short, and when it is used up finish unlists the processor and returns its
 * object to the pool.
 */
#include "camera/ShakeProcessor.h"

#include <algorithm>

#include "camera/IPool.h"
#include "camera/ShakeManager.h"
#include "platform/core/errors.h"

namespace Tolvane::CameraShake {

namespace {

constexpr float kStopTail = 0.5f;

// A vector shorter than 1e-5 gives zero instead of a division by almost nothing, as when the
// camera sits on the shake's source.
glm::vec3 safeNormalize(glm::vec3 v) {
  float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// Starts from zero on each call, not from the last offset: with LerpType, a target of (2, 0, 0)
// and a step of 0.25 give (0.5, 0, 0).
glm::vec3 approach(ValueMovementType type, glm::vec3 target, float step,
                   const engine::GameObject& where) {
  constexpr glm::vec3 zero{0.0f};
  switch (type) {
    case ValueMovementType::LerpType:
      return engine::lerp(zero, target, step);
    case ValueMovementType::SlerpType:
      return engine::slerp(zero, target, step);
    case ValueMovementType::MoveTowardsType:
      return engine::moveTowards(zero, target, step);
  }
  engine::throwUsage("ShakeProcessor", "Actualize", &where, "unknown ValueMovementType");
}

}  // namespace

void ShakeProcessor::Init() {
  doPause = false;
  timeReady = 0.0f;
  CurrentShakeDuration = Info->ShakeDuration;
  // Actualize takes a zero position as "no sample yet", so a reused processor draws afresh instead
  // of playing its previous shake's sample.
  rndPos = glm::vec3(0.0f);
  rndRot = glm::vec3(0.0f);
}

ShakeProcessor::Reach ShakeProcessor::reach() const {
  Reach r;
  // The defaults stand for a shake without a source: in range, full weight, and a direction of
  // ones that leaves the angles unscaled.
  if (!Info->IsPositionBased) return r;
  const engine::Transform& cam = Info->Cam->transform();
  float d = glm::distance(cam.position(), Info->SourcePosition);
  float max = Info->ShakeMaxDistance;
  r.inRange = d <= max;
  // With a maximum of 80 and a distance of 20 the curve is read at 0.75; at the maximum distance
  // it is read at 0.
  r.weight = r.inRange ? Info->ShakeDistanceWeight.evaluate(std::min((max - d) / max, 1.0f)) : 0;
  glm::vec3 towardsSource = safeNormalize(Info->SourcePosition - cam.position());
  r.direction = cam.inverseTransformDirection(towardsSource * Info->PositionBasedInflunceFactor);
  return r;
}

void ShakeProcessor::drawSample(float t, const Reach& r) {
  const ShakeInfo& info = *Info;
  glm::vec3 u = engine::Random::insideUnitSphere();
  rndPos = glm::vec3(info.ShakeRangeWeightX.evaluate(u.x), info.ShakeRangeWeightY.evaluate(u.y),
                     info.ShakeRangeWeightZ.evaluate(u.z)) *
           info.ShakeRange.evaluate(t);
  rndPos *= glm::vec3(info.XDirectionOverTime.evaluate(t), info.YDirectionOverTime.evaluate(t),
                      info.ZDirectionOverTime.evaluate(t));
  if (info.IsPositionBased) rndPos *= r.weight;

  glm::vec3 angles{engine::Random::range(info.MinRotation.x, info.MaxRotation.x),
                   engine::Random::range(info.MinRotation.y, info.MaxRotation.y),
                   engine::Random::range(info.MinRotation.z, info.MaxRotation.z)};
  // The curves work on fractions of a full turn: 3 degrees is looked up at 3 / 360, and a straight
  // 0-to-1 curve gives 3 degrees back.
  angles = glm::vec3(info.ShakeRotationWeightX.evaluate(angles.x / 360.0f),
                     info.ShakeRotationWeightY.evaluate(angles.y / 360.0f),
                     info.ShakeRotationWeightZ.evaluate(angles.z / 360.0f)) *
           360.0f;
  rndRot = r.direction * angles *
           glm::vec3(info.XRotationOverTime.evaluate(t), info.YRotationOverTime.evaluate(t),
                     info.ZRotationOverTime.evaluate(t));

  timeReady = engine::Time::time() + engine::Random::range(info.ShakeSampleTimeDistanceMin,
                                                           info.ShakeSampleTimeDistanceMax);
}

void ShakeProcessor::finish() {
  CurrentShakeDuration = 0.0f;
  // Unlisted before it is returned, so the pool can't hand the object out again while the old
  // entry still points at it.
  if (ShakeManager::I) ShakeManager::I->RemoveShake(*this);
  if (IPool::I) IPool::I->ReturnInstance(&gameObject());
}

bool ShakeProcessor::Actualize() {
  if (doPause) return false;
  const ShakeInfo& info = *Info;
  // Share of the profile already played: 0.25 s left of 1 s gives 0.75. A duration of zero has no
  // such share, but the shake ends below before t is used.
  float t = (info.ShakeDuration - CurrentShakeDuration) / info.ShakeDuration;
  Reach r = reach();
  if (CurrentShakeDuration <= 0.0f) {
    finish();
    return false;
  }
  float dt = engine::Time::deltaTime();
  // Out of range the time still runs down, so coming closer later joins the shake part-way.
  if (!r.inRange) {
    CurrentShakeDuration -= dt;
    return false;
  }
  bool drew = false;
  if (engine::Time::time() > timeReady || rndPos == glm::vec3(0.0f)) {
    drawSample(t, r);
    drew = true;
  }
  ShakeLocalPos =
      approach(info.ValueMovementTypePos, rndPos, dt * info.ShakeSpeed.evaluate(t), gameObject());
  ShakeLocalRot = engine::fromEuler(
      approach(info.ValueMovementTypeRot, rndRot, dt * info.RotationSpeed, gameObject()));
  CurrentShakeDuration -= dt;
  return drew;
}

// Progress jumps ahead with the time: a 2 s shake stopped with 1.5 s left goes from 0.25 to 0.75.
// A paused shake keeps its remainder until Continue.
void ShakeProcessor::Stop() { CurrentShakeDuration = std::min(CurrentShakeDuration, kStopTail); }

void ShakeProcessor::Pause() { doPause = true; }

void ShakeProcessor::Continue() { doPause = false; }

}  // namespace Tolvane::CameraShake
