/*
 * Turns the pointer's place across the canvas into an accelerometer reading, which the per-frame
 * update hands to Input while tilt steering is chosen.
 */
#include "platform/render/tilt_steering.h"

#include <algorithm>
#include <cmath>

#include "platform/device/input.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {
const glm::vec3 kFlat{0.0f, 0.0f, -1.0f};  // lying flat, face up, as Input starts
}

glm::vec3 tiltFromPointer(float canvasX) {
  if (std::isnan(canvasX)) return kFlat;
  const float across = std::clamp(canvasX / Canvas::kReferenceWidth, 0.0f, 1.0f);
  const float sideways = across - 0.5f;
  // Keeps the reading's length at 1: at the right edge x is 0.5 and z about -0.866.
  return {sideways, 0.0f, -std::sqrt(1.0f - sideways * sideways)};
}

void TiltSteering::update(float canvasX) {
  const bool tilt = vehicle::VehicleSettings::current().steerByTilt;
  if (tilt) Input::setAcceleration(tiltFromPointer(canvasX));
  if (!tilt && tilting_) Input::setAcceleration(kFlat);
  tilting_ = tilt;
}

}  // namespace engine
