/*
 * Converts the hub's demands into one input record, limiting the analogue values and turning each
 * brake flag into full or none.
 */
#include "world/controlHub.h"

#include <algorithm>

namespace game {

engine::vehicle::VehicleInput controlHub::vehicleInput() {
  engine::vehicle::VehicleInput in;
  // A negative demand gives zero throttle; driving backwards needs the reverse flag.
  in.throttle = std::clamp(Vertical, 0.0f, 1.0f);
  in.steer = std::clamp(Horizontal, -1.0f, 1.0f);
  in.brake = isBraking ? 1.0f : 0.0f;
  in.handbrake = rearBrakeOn ? 1.0f : 0.0f;
  in.reverse = reverse;
  return in;
}

}  // namespace game
