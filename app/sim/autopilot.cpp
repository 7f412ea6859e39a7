#include "autopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/packages/character/third_person_user_control.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "say.h"
#include "state/MConstants.h"
#include "widgets.h"

namespace sim {
namespace {

constexpr float kCruise = 48.0f;       // km/h on a straight
constexpr float kCornering = 22.0f;    // km/h through the sharpest turn
constexpr float kReach = 5.0f;         // metres: at a point
constexpr float kOvershoot = 12.0f;    // metres: beside a point already passed
constexpr float kFullLock = 25.0f;     // degrees off course that take full steering
constexpr float kSteerSlack = 0.07f;   // steering closer than this is left alone
constexpr float kReadSeconds = 0.5f;   // a look at the briefing before starting
constexpr float kStuckSeconds = 4.0f;  // slower than a walk this long: stuck
constexpr float kStuckKmh = 2.0f;

glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

// Degrees from `forward` to `to`, positive to the right.
float turnTo(glm::vec2 forward, glm::vec2 to) {
  const float cross = forward.y * to.x - forward.x * to.y;
  return glm::degrees(std::atan2(cross, glm::dot(forward, to)));
}

glm::vec2 direction(glm::vec2 from, glm::vec2 to) {
  glm::vec2 d = to - from;
  float length = glm::length(d);
  return length > 1e-4f ? d / length : glm::vec2(0.0f, 1.0f);
}

engine::vehicle::DrivingButtons* drivingButtons() {
  return engine::findObjectOfType<engine::vehicle::DrivingButtons>();
}

bool controlsShown() {
  auto* buttons = drivingButtons();
  return buttons && buttons->enabled() && buttons->gas && buttons->gas->isActiveAndEnabled();
}

// The dog of a dog mission while the player walks it, and where it gets in.
struct DogWalk {
  engine::ThirdPersonUserControl* hand;
  engine::Transform* entry;
};

std::optional<DogWalk> dogWalk() {
  const game::LevelsManager* manager = game::LevelsManager::instance.get();
  const game::Level* level = game::LevelsManager::current();
  if (!level || !level->dogLevel || !game::hasEntry(manager->dogs.size(), manager->randomDogNum) ||
      !game::hasEntry(manager->dummyCars.size(), level->thisLevelCarIndex)) {
    return std::nullopt;
  }
  const engine::GameObject* dog =
      manager->dogs[static_cast<std::size_t>(manager->randomDogNum)].get();
  const engine::GameObject* parked =
      manager->dummyCars[static_cast<std::size_t>(level->thisLevelCarIndex)].get();
  auto* hand = dog ? dog->getComponent<engine::ThirdPersonUserControl>() : nullptr;
  engine::Transform* entry = parked ? parked->transform().find("Entry") : nullptr;
  if (!hand || !hand->isActiveAndEnabled() || !entry) return std::nullopt;
  return DogWalk{hand, entry};
}

void tapOrSay(const char* path) {
  std::string why = tap(path);
  if (!why.empty()) say(std::string("autopilot: could not tap ") + path + ": " + why);
}

}  // namespace

Controls Autopilot::decide(float frameSeconds) {
  walkDog();
  startBriefing(frameSeconds);
  engine::Transform* vehicle = game::VehicleSpawner::instance
                                   ? game::VehicleSpawner::instance->playerTransform.get()
                                   : nullptr;
  if (!vehicle || game::MConstants::isGameOver || !controlsShown()) return {};
  if (vehicle != vehicle_.get()) followNewVehicle(*vehicle);
  return drive(*vehicle, frameSeconds);
}

void Autopilot::release() {
  engine::Input::setAxis("Horizontal", 0.0f);
  engine::Input::setAxis("Vertical", 0.0f);
  walking_ = false;
}

void Autopilot::walkDog() {
  std::optional<DogWalk> walk = dogWalk();
  if (!walk) {
    if (walking_) release();
    return;
  }
  // The joystick's axes are the view's: up is where the camera looks.
  glm::vec3 forward = walk->hand->view ? walk->hand->view->forward() : engine::kForward;
  forward.y = 0.0f;
  forward = glm::length(forward) > 1e-3f ? glm::normalize(forward) : engine::kForward;
  const glm::vec3 right = glm::cross(engine::kUp, forward);
  glm::vec3 way = walk->entry->position() - walk->hand->transform().position();
  way.y = 0.0f;
  way = glm::length(way) > 1e-3f ? glm::normalize(way) : glm::vec3(0.0f);
  engine::Input::setAxis("Horizontal", glm::dot(way, right));
  engine::Input::setAxis("Vertical", glm::dot(way, forward));
  walking_ = true;
}

void Autopilot::startBriefing(float frameSeconds) {
  engine::GameObject* info = engine::Engine::require().findObject("Canvas/Hud/MissionInfo");
  if (!info || !info->activeInHierarchy()) {
    briefingSeconds_ = 0.0f;
    return;
  }
  briefingSeconds_ += frameSeconds;
  if (briefingSeconds_ >= kReadSeconds) tapOrSay("Canvas/Hud/MissionInfo/Start");
}

void Autopilot::followNewVehicle(engine::Transform& vehicle) {
  vehicle_ = &vehicle;
  line_.clear();
  if (const game::content::Mission* mission =
          missions_.level(game::MConstants::CurrentLevelNumber)) {
    for (glm::vec3 point : mission->drivingLine()) line_.push_back(flat(point));
  }
  next_ = 0;
  from_ = flat(vehicle.position());
  stuckSeconds_ = 0.0f;
}

void Autopilot::advance(glm::vec2 at) {
  while (next_ < line_.size()) {
    const glm::vec2 point = line_[next_];
    const float distance = glm::length(point - at);
    const bool beyond = glm::dot(at - point, direction(from_, point)) > 0.0f;
    if (distance > kReach && !(beyond && distance < kOvershoot)) return;
    from_ = point;
    ++next_;
  }
}

float Autopilot::targetSpeed(glm::vec2 at, glm::vec2 forward) const {
  const glm::vec2 point = line_[next_];
  float turn = std::abs(turnTo(forward, direction(at, point)));
  // Near a point the next leg's bend counts too.
  if (next_ + 1 < line_.size() && glm::length(point - at) < 20.0f) {
    turn = std::max(turn,
                    std::abs(turnTo(direction(from_, point), direction(point, line_[next_ + 1]))));
  }
  const float share = std::min(turn / 60.0f, 1.0f);
  return kCruise + (kCornering - kCruise) * share;
}

void Autopilot::steerTowards(Controls& controls, Steer steer) {
  // The buttons swing the steering at a fixed rate; holding and letting go in turn keeps
  // it where it is wanted.
  if (steer.wanted > steer.current + kSteerSlack) {
    controls.right = true;
  } else if (steer.wanted < steer.current - kSteerSlack) {
    controls.left = true;
  } else if (std::abs(steer.wanted) > 0.5f) {
    (steer.wanted > 0.0f ? controls.right : controls.left) = true;
  }
}

Controls Autopilot::drive(engine::Transform& vehicle, float frameSeconds) {
  const glm::vec2 at = flat(vehicle.position());
  advance(at);
  Controls controls;
  auto* car = vehicle.gameObject().getComponent<engine::vehicle::CarController>();
  if (!car) return controls;
  const float kmh = car->speed();
  if (next_ >= line_.size()) {
    controls.brake = car->forwardSpeed() > 1.0f;
    return controls;
  }
  const glm::vec2 forward = direction(glm::vec2(0.0f), flat(vehicle.forward()));
  const float off = turnTo(forward, direction(at, line_[next_]));
  steerTowards(controls, {.wanted = std::clamp(off / kFullLock, -1.0f, 1.0f),
                          .current = drivingButtons()->currentInput().steer});
  const float wanted = targetSpeed(at, forward);
  if (kmh < wanted - 1.0f) {
    controls.gas = true;
  } else if (kmh > wanted + 6.0f) {
    controls.brake = true;
  }
  recover(vehicle, kmh, frameSeconds);
  return controls;
}

void Autopilot::recover(engine::Transform& vehicle, float kmh, float frameSeconds) {
  const bool upsideDown = vehicle.up().y < 0.3f;
  stuckSeconds_ = (kmh < kStuckKmh || upsideDown) ? stuckSeconds_ + frameSeconds : 0.0f;
  if (stuckSeconds_ < kStuckSeconds) return;
  stuckSeconds_ = 0.0f;
  say("autopilot: stuck, taps reset");
  tapOrSay("Canvas/Hud/Reset");
}

}  // namespace sim
