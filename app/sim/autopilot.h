#pragma once
// The runner's own driver: it plays a mission the way a player would, through the
// controls a player has. It walks the dog to the parked vehicle with the joystick's axes,
// starts the briefing with its button, drives the vehicle through the route with the
// on-screen driving buttons, and taps the reset button when the vehicle is stuck.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "content/Missions.h"
#include "controls.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace sim {

class Autopilot {
 public:
  explicit Autopilot(const game::content::Missions& missions) : missions_(missions) {}

  // Once a frame, before it runs: what the driving buttons should hold.
  Controls decide(float frameSeconds);
  // Hands the controls back: the joystick centred, nothing held.
  void release();

 private:
  struct Steer {
    float wanted = 0.0f;  // -1 full left ... +1 full right
    float current = 0.0f;
  };

  void walkDog();
  void startBriefing(float frameSeconds);
  Controls drive(engine::Transform& vehicle, float frameSeconds);
  void followNewVehicle(engine::Transform& vehicle);
  void advance(glm::vec2 at);
  float targetSpeed(glm::vec2 at, glm::vec2 forward) const;
  void recover(engine::Transform& vehicle, float kmh, float frameSeconds);
  static void steerTowards(Controls& controls, Steer steer);

  const game::content::Missions& missions_;
  engine::Ref<engine::Transform> vehicle_;
  std::vector<glm::vec2> line_;  // the route on the map, in driving order
  std::size_t next_ = 0;
  glm::vec2 from_{0.0f};  // where the leg to the next point began
  float briefingSeconds_ = 0.0f;
  float stuckSeconds_ = 0.0f;
  bool walking_ = false;
};

}  // namespace sim
