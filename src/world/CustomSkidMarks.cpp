#include "world/CustomSkidMarks.h"

#include <sstream>

#include "platform/packages/vehicle/skid_marks.h"
#include "platform/physics/wheel_collider.h"

namespace game {

namespace {

std::string pointText(glm::vec3 p) {
  std::ostringstream out;
  out << "Point (" << p.x << ", " << p.y << ", " << p.z << ")";
  return out.str();
}

}  // namespace

void CustomSkidMarks::start() {
  wheelCollider = gameObject().getComponent<engine::WheelCollider>();
  skidmarks = engine::findObjectOfType<engine::vehicle::SkidMarks>();
  if (!skidmarks) {
    engine::Debug::log("No skid mark manager found in the scene; skid marks will not be drawn");
  }
}

void CustomSkidMarks::fixedUpdate() {
  if (!skidmarks) return;
  engine::WheelHit hit;
  wheelCollider->getGroundHit(hit);  // a wheel in the air leaves the empty contact
  // The marks are laid at one strength, whatever the wheel's slip.
  wheelSlipAmountSideways = 1.0f;
  wheelSlipAmountForward = 1.0f;
  glm::vec3 position = hit.point + 2.0f * glm::vec3(1.0f) * engine::Time::deltaTime();
  // Every wheel, every step: the line is only made for a log that takes it.
  if (engine::Debug::wants(engine::LogLevel::Info)) engine::Debug::log(pointText(position));
  float intensity = wheelSlipAmountForward / 2.5f + wheelSlipAmountSideways * 0.5f;
  lastSkidmark = skidmarks->add(position, hit.normal, intensity, lastSkidmark);
}

}  // namespace game
