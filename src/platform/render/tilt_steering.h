#pragma once
// Tilt steering on a desktop: with tilt chosen in the settings, the pointer's place across
// the canvas stands for the device's sideways tilt, fed to the accelerometer the driving
// controls read.
#include <glm/vec3.hpp>

namespace engine {

// The accelerometer reading (in g) of a device tilted as far as the pointer is from the
// canvas's middle: half a g sideways at either edge, where the driving controls' default
// sensitivity reaches full lock; beyond the edges as at them.
glm::vec3 tiltFromPointer(float canvasX);

class TiltSteering {
 public:
  // Once a frame: while the vehicle settings steer by tilt, the accelerometer follows the
  // pointer; when they stop, the device lies flat again.
  void update(float canvasX);

 private:
  bool tilting_ = false;
};

}  // namespace engine
