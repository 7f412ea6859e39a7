#pragma once
// The runner's own driver: it plays a mission the way a player would, through the
// controls a player has. It walks the dog to the parked vehicle with the joystick's axes,
// starts the briefing with its button, watches a crane's cut-scene (and skips it when it
// drags on), drives the vehicle through the route with the on-screen driving buttons, and
// taps the reset button when the vehicle is stuck. On the road it looks where a player
// looks: the bends ahead set its speed, it picks up the cargo at the pick points, lines up
// with a ramp before it jumps, keeps clear of the level's ponds, stops short of a
// landslide's block until it is cleared, and steers round (or nudges past) what lies on
// the road: fallen rocks, balls, another car. A survival mission is driven with care, a
// race at full pace.
#include <cstddef>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "content/Missions.h"
#include "controls.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "world/CraneAnimation.h"

namespace engine {
class Collider;
}
namespace game {
class LevelsManager;
}

namespace sim {

// A scene object looked up by its type: kept while it lives and, while there is none,
// looked for again at most every half second of game time, so that a frame does not scan
// the whole scene for it.
template <typename T>
class Found {
 public:
  T* get(float frameSeconds) {
    if (T* found = found_.get()) return found;
    wait_ -= frameSeconds;
    if (wait_ > 0.0f) return nullptr;
    wait_ = kLookAgainSeconds;
    found_ = engine::findObjectOfType<T>();
    return found_.get();
  }

 private:
  static constexpr float kLookAgainSeconds = 0.5f;
  engine::Ref<T> found_;
  float wait_ = 0.0f;
};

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
  // A ramp of the level: where its foot is and the way it rises.
  struct Ramp {
    glm::vec2 foot{0.0f};
    glm::vec2 along{0.0f, 1.0f};
  };
  // A pond of the level, as the rectangle it covers with room to pass.
  struct Water {
    glm::vec2 centre{0.0f};
    glm::vec2 along{0.0f, 1.0f};  // its heading on the map
    glm::vec2 half{0.0f};         // half its width (across) and length (along)
  };
  // Where the steering makes for, and why there.
  struct Aim {
    glm::vec2 point{0.0f};
    bool ramp = false;   // on a ramp's axis
    bool water = false;  // round a pond
  };
  // What the eyes make of the road ahead.
  struct Sight {
    static constexpr float kNothing = std::numeric_limits<float>::infinity();
    float turn = 0.0f;        // where to steer, degrees from the heading, positive right
    float ahead = kNothing;   // metres free of anything loose the way the route goes
    float stopIn = kNothing;  // metres to a landslide's block standing on the way
    bool crowded = false;     // something loose lies on the way the route goes
  };

  void walkDog();
  void startBriefing(float frameSeconds);
  void watchCutScene(float frameSeconds);
  engine::Transform* playerVehicle(float frameSeconds);
  bool controlsShown(float frameSeconds);
  engine::GameObject* cutSceneSkip(float frameSeconds);
  void followVehicle(engine::Transform& vehicle);
  void planRoute(glm::vec2 start);
  void lookAtTheLevel();
  Controls drive(engine::Transform& vehicle, float frameSeconds);
  void advance(glm::vec2 at);
  Aim aimPoint(glm::vec2 at, float kmh) const;
  glm::vec2 pursuit(glm::vec2 at, float kmh) const;
  const Ramp* rampAhead(glm::vec2 at) const;
  glm::vec2 roundWater(glm::vec2 at, glm::vec2 aim) const;
  float cruiseSpeed() const;
  float speedForBends(glm::vec2 at) const;
  float speedFor(glm::vec2 at, float off, const Aim& aim, const Sight& sight) const;
  Sight look(const engine::Transform& vehicle, float turn, float kmh) const;
  float looseAhead(glm::vec3 eye, glm::vec2 way, float range,
                   const engine::Transform& vehicle) const;
  float blockAhead(glm::vec3 eye, glm::vec2 way, float range) const;
  bool isBlock(const engine::Collider& collider) const;
  void tell(const Sight& sight, const Aim& aim);
  void recover(engine::Transform& vehicle, float kmh, bool waiting, float frameSeconds);
  static void steerTowards(Controls& controls, Steer steer);

  const game::content::Missions& missions_;
  Found<engine::vehicle::DrivingButtons> buttons_;
  Found<engine::vehicle::VehicleCamera> camera_;
  Found<game::CraneAnimation> crane_;
  const game::content::Mission* mission_ = nullptr;
  engine::Ref<engine::Transform> vehicle_;
  engine::Ref<game::LevelsManager> scene_;  // the scene the route was planned in
  std::vector<glm::vec2> line_;             // the route on the map, in driving order
  std::vector<Ramp> ramps_;
  std::vector<Water> waters_;
  std::vector<engine::Ref<engine::GameObject>> blocks_;  // the landslides' blocks
  std::size_t next_ = 0;
  glm::vec2 from_{0.0f};  // where the leg to the next point began
  float briefingSeconds_ = 0.0f;
  float cutSceneSeconds_ = 0.0f;
  float stuckSeconds_ = 0.0f;
  float waitedSeconds_ = 0.0f;
  bool round_ = false;  // free driving: the line is a round, driven over and over
  bool walking_ = false;
  bool toldWaiting_ = false;
  bool toldRamp_ = false;
  bool toldWater_ = false;
};

}  // namespace sim
