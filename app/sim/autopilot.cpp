#include "autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/scene_manager.h"
#include "platform/device/input.h"
#include "platform/packages/character/third_person_user_control.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/physics/physics.h"
#include "say.h"
#include "state/MConstants.h"
#include "widgets.h"
#include "world/CraneAnimation.h"
#include "world/CraneWorking.h"
#include "world/Landslider.h"
#include "world/RampTrigger.h"

namespace sim {
namespace {

using game::content::MissionKind;

constexpr float kCruise = 60.0f;           // km/h on a straight
constexpr float kRaceCruise = 68.0f;       // km/h on a lap race's straights
constexpr float kCarefulCruise = 42.0f;    // km/h when staying alive is the mission
constexpr float kCornering = 22.0f;        // km/h while turning hard towards the way
constexpr float kBendChord = 24.0f;        // metres of road a bend is rounded over
constexpr float kSideGrip = 4.5f;          // m/s^2 sideways the tyres are trusted with
constexpr float kBendStarts = 10.0f;       // metres before its point a bend is under way
constexpr float kLookAheadSeconds = 1.1f;  // the steering aims this far ahead on the route
constexpr float kLookAheadMin = 8.0f;
constexpr float kLookAheadMax = 22.0f;
constexpr float kBraking = 4.0f;          // m/s^2 the speed plan counts on
constexpr float kPlanAhead = 120.0f;      // metres of the route the speed plan looks at
constexpr float kReach = 5.0f;            // metres: at a point
constexpr float kOvershoot = 12.0f;       // metres: beside a point already passed
constexpr float kFullLock = 25.0f;        // degrees off course that take full steering
constexpr float kSteerSlack = 0.07f;      // steering closer than this is left alone
constexpr float kReadSeconds = 0.5f;      // a look at the briefing before starting
constexpr float kCutSceneSeconds = 8.0f;  // a crane's cut-scene watched this long at most
constexpr float kStuckSeconds = 4.0f;     // slower than a walk this long: stuck
constexpr float kStuckKmh = 2.0f;
constexpr float kMaxWaitSeconds = 12.0f;  // before a block this long: stuck too

// A ramp is lined up from this far off, taken at this speed, and driven straight on
// until well past its top.
constexpr float kRampLineUp = 45.0f;
constexpr float kRampKmh = 34.0f;
constexpr float kRampPast = 16.0f;
constexpr float kRampLead = 8.0f;    // metres ahead on the ramp's axis the eyes aim at
constexpr float kRampAside = 12.0f;  // metres off its axis a ramp is still the one ahead
constexpr float kRampAlong = 30.0f;  // degrees between a ramp and the route's leg

// Water is passed this far off its edge.
constexpr float kWaterMargin = 5.0f;

// The eyes: from the front of the vehicle at about a driver's height, a fan of looks
// either side of where the route goes; the first one clear of anything loose is taken.
constexpr float kEyeHeight = 0.9f;
constexpr float kEyeForward = 2.5f;
constexpr std::array<float, 9> kFan{0.0f,   -10.0f, 10.0f,  -20.0f, 20.0f,
                                    -32.0f, 32.0f,  -45.0f, 45.0f};
constexpr float kLookMin = 12.0f;     // metres looked ahead at a crawl
constexpr float kLookSeconds = 2.2f;  // and so many seconds ahead at speed
constexpr float kStopShort = 6.0f;    // metres short of a block: on its trigger, not in it
constexpr float kHalfWidth = 1.2f;    // metres from the vehicle's middle to its side
constexpr float kCrawlKmh = 9.0f;     // past something loose: too slow for a knock to count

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

// `forward` turned by `degrees`, positive to the right.
glm::vec2 turned(glm::vec2 forward, float degrees) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {forward.x * c + forward.y * s, -forward.x * s + forward.y * c};
}

float kmhFor(float metresPerSecond) { return metresPerSecond * 3.6f; }
float metresPerSecond(float kmh) { return kmh / 3.6f; }
// The speed from which the vehicle stops within `room` metres.
float stoppingKmh(float room) { return kmhFor(std::sqrt(2.0f * kBraking * std::max(room, 0.0f))); }

// Metres per second through a bend of `degrees`: the look-ahead rounds it on an arc that
// tightens with the angle, and the tyres hold so much sideways.
float cornerSpeed(float degrees) {
  const float half = glm::radians(std::max(degrees, 1.0f)) * 0.5f;
  const float radius = kBendChord / (2.0f * std::sin(half));
  return std::sqrt(kSideGrip * radius);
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

void tapOrSay(const std::string& path) {
  std::string why = tap(path);
  if (!why.empty()) say("autopilot: could not tap " + path + ": " + why);
}

bool partOf(const engine::Transform& part, const engine::Transform& whole) {
  for (const engine::Transform* t = &part; t; t = t->parent()) {
    if (t == &whole) return true;
  }
  return false;
}

// Whether the segment from a to b runs through the rectangle from min to max.
bool crosses(glm::vec2 a, glm::vec2 b, glm::vec2 min, glm::vec2 max) {
  float enter = 0.0f;
  float leave = 1.0f;
  const glm::vec2 d = b - a;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(d[axis]) < 1e-6f) {
      if (a[axis] < min[axis] || a[axis] > max[axis]) return false;
      continue;
    }
    const float t1 = (min[axis] - a[axis]) / d[axis];
    const float t2 = (max[axis] - a[axis]) / d[axis];
    enter = std::max(enter, std::min(t1, t2));
    leave = std::min(leave, std::max(t1, t2));
  }
  return enter <= leave;
}

// The route with the mission's pick points on it: each one goes where it lengthens the
// way the least, so the cargo is picked up on the way past.
std::vector<glm::vec2> withPickPoints(std::vector<glm::vec2> line, glm::vec2 start,
                                      const std::vector<game::content::RoutePoint>& picks) {
  for (const game::content::RoutePoint& pick : picks) {
    const glm::vec2 p = flat(pick.volume.pose.position);
    std::size_t best = 0;
    float added = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < line.size(); ++i) {
      const glm::vec2 before = i == 0 ? start : line[i - 1];
      const float extra =
          glm::length(p - before) + glm::length(line[i] - p) - glm::length(line[i] - before);
      if (extra < added) {
        added = extra;
        best = i;
      }
    }
    line.insert(line.begin() + static_cast<std::ptrdiff_t>(best), p);
  }
  return line;
}

}  // namespace

Controls Autopilot::decide(float frameSeconds) {
  walkDog();
  startBriefing(frameSeconds);
  watchCutScene(frameSeconds);
  engine::Transform* vehicle = playerVehicle(frameSeconds);
  if (!vehicle || game::MConstants::isGameOver || !controlsShown(frameSeconds)) return {};
  if (vehicle != vehicle_.get()) followVehicle(*vehicle);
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

// A player watches the crane load the dog; one that drags on is skipped.
void Autopilot::watchCutScene(float frameSeconds) {
  engine::GameObject* skip = cutSceneSkip(frameSeconds);
  if (!skip) {
    cutSceneSeconds_ = 0.0f;
    return;
  }
  if (cutSceneSeconds_ == 0.0f) say("autopilot: watches the crane load the dog");
  cutSceneSeconds_ += frameSeconds;
  if (cutSceneSeconds_ < kCutSceneSeconds) return;
  cutSceneSeconds_ = kCutSceneSeconds - 1.0f;  // a tap that did not take is tried again
  say("autopilot: skips the cut-scene");
  tapOrSay(skip->path());
}

// The vehicle the player drives: the spawned one, or the one a vehicle switch handed the
// camera to once the spawned one is gone.
engine::Transform* Autopilot::playerVehicle(float frameSeconds) {
  if (game::VehicleSpawner::instance) {
    if (engine::Transform* spawned = game::VehicleSpawner::instance->playerTransform.get()) {
      return spawned;
    }
  }
  auto* camera = camera_.get(frameSeconds);
  return camera ? camera->playerVehicle() : nullptr;
}

bool Autopilot::controlsShown(float frameSeconds) {
  auto* buttons = buttons_.get(frameSeconds);
  return buttons && buttons->enabled() && buttons->gas && buttons->gas->isActiveAndEnabled();
}

// The skip button of a crane's cut-scene while it is on screen.
engine::GameObject* Autopilot::cutSceneSkip(float frameSeconds) {
  engine::GameObject* skip = nullptr;
  if (auto* crane = crane_.get(frameSeconds)) skip = crane->SkipButton.get();
  if (!skip && game::CraneWorking::instance) skip = game::CraneWorking::instance->SkipButton.get();
  return skip && skip->activeInHierarchy() ? skip : nullptr;
}

// A new vehicle: at the start of a mission a route to plan; after a vehicle switch, the
// same route driven on from where it stands.
void Autopilot::followVehicle(engine::Transform& vehicle) {
  const bool switched = !vehicle_ && scene_ && scene_.get() == game::LevelsManager::instance.get();
  vehicle_ = &vehicle;
  stuckSeconds_ = 0.0f;
  waitedSeconds_ = 0.0f;
  if (switched) {
    say("autopilot: drives on in " + vehicle.gameObject().name());
    return;
  }
  scene_ = game::LevelsManager::instance;
  planRoute(flat(vehicle.position()));
  lookAtTheLevel();
}

void Autopilot::planRoute(glm::vec2 start) {
  line_.clear();
  next_ = 0;
  from_ = start;
  mission_ = nullptr;
  round_ = game::MConstants::CurrentGameMode == game::GAME_MODES::FREE;
  if (round_) {
    // Free driving has no mission: the round of this environment's free checkpoints.
    const int environment = engine::SceneManager::activeScene().buildIndex();
    if (const game::content::FreeDriving* free = missions_.freeIn(environment)) {
      for (glm::vec3 point : free->drivingLine()) line_.push_back(flat(point));
    }
    return;
  }
  mission_ = missions_.level(game::MConstants::CurrentLevelNumber);
  if (!mission_) return;
  for (glm::vec3 point : mission_->drivingLine()) line_.push_back(flat(point));
  if (mission_->kind == MissionKind::PickUp) {
    line_ = withPickPoints(std::move(line_), start, mission_->pickPoints);
  }
}

// What a player sees of the level once on the road: its ramps, its ponds (the rivers of
// the land are crossed on the road's bridges) and the landslides' blocks.
void Autopilot::lookAtTheLevel() {
  ramps_.clear();
  waters_.clear();
  blocks_.clear();
  for (const game::RampTrigger* ramp : engine::findObjectsOfType<game::RampTrigger>()) {
    const engine::Transform& t = ramp->transform();
    ramps_.push_back({.foot = flat(t.position()), .along = direction({}, flat(t.forward()))});
  }
  for (const game::Landslider* slide : engine::findObjectsOfType<game::Landslider>()) {
    if (slide->LandsliderBlock) blocks_.emplace_back(slide->LandsliderBlock.get());
  }
  if (!mission_) return;
  for (const game::content::WaterSet& water : mission_->sets.water) {
    const glm::vec3 size = water.size.value_or(glm::vec3(20.0f, 3.0f, 20.0f));
    waters_.push_back({.centre = flat(water.pose.position),
                       .along = direction({}, flat(water.pose.rotation() * engine::kForward)),
                       .half = glm::vec2(size.x, size.z) * 0.5f + kWaterMargin});
  }
}

void Autopilot::advance(glm::vec2 at) {
  // At most one pass over the line a frame: a round whose points are all within reach
  // would otherwise go round for ever.
  for (std::size_t passed = 0; next_ < line_.size() && passed < line_.size(); ++passed) {
    const glm::vec2 point = line_[next_];
    const float distance = glm::length(point - at);
    const bool beyond = glm::dot(at - point, direction(from_, point)) > 0.0f;
    if (distance > kReach && !(beyond && distance < kOvershoot)) return;
    from_ = point;
    ++next_;
    if (round_ && next_ == line_.size()) next_ = 0;  // round and round
  }
}

// A ramp on the way: close ahead on the leg being driven, or just taken and not yet left
// behind.
const Autopilot::Ramp* Autopilot::rampAhead(glm::vec2 at) const {
  const glm::vec2 leg = direction(from_, line_[next_]);
  for (const Ramp& ramp : ramps_) {
    const glm::vec2 from = at - ramp.foot;
    const float along = glm::dot(from, ramp.along);
    const float aside = std::abs(ramp.along.x * from.y - ramp.along.y * from.x);
    const bool onTheLeg = std::abs(turnTo(leg, ramp.along)) < kRampAlong;
    if (onTheLeg && along > -kRampLineUp && along < kRampPast && aside < kRampAside) {
      return &ramp;
    }
  }
  return nullptr;
}

// Where to steer for: the route a look-ahead away, the axis of a ramp being lined up, or
// round the corner of a pond in the way.
Autopilot::Aim Autopilot::aimPoint(glm::vec2 at, float kmh) const {
  if (const Ramp* ramp = rampAhead(at)) {
    const float along = glm::dot(at - ramp->foot, ramp->along);
    return {.point = ramp->foot + ramp->along * (along + kRampLead), .ramp = true};
  }
  const glm::vec2 route = pursuit(at, kmh);
  const glm::vec2 point = roundWater(at, route);
  return {.point = point, .water = point != route};
}

// The point of the route a look-ahead away from where the vehicle is along it: steering
// for it rounds the bends as the road does, instead of driving to each point and turning
// there.
glm::vec2 Autopilot::pursuit(glm::vec2 at, float kmh) const {
  float ahead = std::clamp(metresPerSecond(kmh) * kLookAheadSeconds, kLookAheadMin, kLookAheadMax);
  glm::vec2 a = from_;
  for (std::size_t k = next_; k < line_.size(); ++k) {
    const glm::vec2 b = line_[k];
    const float length = glm::length(b - a);
    // On the leg being driven, measure from where the vehicle is along it.
    const float done =
        k == next_ ? std::clamp(glm::dot(at - a, direction(a, b)), 0.0f, length) : 0.0f;
    if (length - done >= ahead) return a + direction(a, b) * (done + ahead);
    ahead -= length - done;
    a = b;
  }
  return line_.back();
}

glm::vec2 Autopilot::roundWater(glm::vec2 at, glm::vec2 aim) const {
  for (const Water& water : waters_) {
    // In the pond's own frame it is the rectangle from -half to half.
    const glm::vec2 side{water.along.y, -water.along.x};
    auto local = [&](glm::vec2 p) {
      return glm::vec2(glm::dot(p - water.centre, side), glm::dot(p - water.centre, water.along));
    };
    const glm::vec2 from = local(at);
    const glm::vec2 to = local(aim);
    if (!crosses(from, to, -water.half, water.half)) continue;
    // The corner that makes the shortest way round, a little outside it.
    glm::vec2 best = to;
    float shortest = std::numeric_limits<float>::infinity();
    for (glm::vec2 corner : {water.half, -water.half, glm::vec2(water.half.x, -water.half.y),
                             glm::vec2(-water.half.x, water.half.y)}) {
      const glm::vec2 out = corner + glm::sign(corner);
      if (crosses(from, out, -water.half, water.half)) continue;
      const float way = glm::length(out - from) + glm::length(to - out);
      if (way < shortest) {
        shortest = way;
        best = out;
      }
    }
    return water.centre + side * best.x + water.along * best.y;
  }
  return aim;
}

float Autopilot::cruiseSpeed() const {
  if (!mission_) return kCruise;
  if (mission_->kind == MissionKind::Survival) return kCarefulCruise;
  if (mission_->kind == MissionKind::Laps) return kRaceCruise;
  return kCruise;
}

// The fastest speed from which every bend ahead can still be taken, braking in time.
float Autopilot::speedForBends(glm::vec2 at) const {
  const float cruise = cruiseSpeed();
  float limit = cruise;
  float distance = glm::length(line_[next_] - at);
  glm::vec2 before = from_;
  for (std::size_t k = next_; k + 1 < line_.size() && distance < kPlanAhead; ++k) {
    const float bend =
        std::abs(turnTo(direction(before, line_[k]), direction(line_[k], line_[k + 1])));
    const float corner = std::min(metresPerSecond(cruise), cornerSpeed(bend));
    const float room = std::max(distance - kBendStarts, 0.0f);
    limit = std::min(limit, kmhFor(std::sqrt(corner * corner + 2.0f * kBraking * room)));
    before = line_[k];
    distance += glm::length(line_[k + 1] - line_[k]);
  }
  return limit;
}

// The bends ahead, a sharp turn under way, a ramp to take, and what the eyes see: loose
// things are passed slowly (at a crawl when there is no way round), a standing block is
// stopped short of.
float Autopilot::speedFor(glm::vec2 at, float off, const Aim& aim, const Sight& sight) const {
  float wanted = speedForBends(at);
  if (std::abs(off) > 30.0f) wanted = std::min(wanted, kCornering);
  if (aim.ramp) wanted = std::min(wanted, kRampKmh);
  if (sight.crowded)
    wanted = std::min(wanted, std::max(stoppingKmh(sight.ahead - 4.0f), kCrawlKmh));
  if (sight.stopIn < Sight::kNothing)
    wanted = std::min(wanted, stoppingKmh(sight.stopIn - kStopShort));
  return wanted < kStuckKmh ? 0.0f : wanted;
}

// The fan of looks: a standing block on the route's way is reported as it is; round
// anything loose the first clear look wins, or, with none clear, the most open one.
Autopilot::Sight Autopilot::look(const engine::Transform& vehicle, float turn, float kmh) const {
  const glm::vec2 forward = direction({}, flat(vehicle.forward()));
  const glm::vec3 eye = vehicle.position() + engine::kUp * kEyeHeight +
                        glm::vec3(forward.x, 0.0f, forward.y) * kEyeForward;
  const float range = std::max(kLookMin, metresPerSecond(kmh) * kLookSeconds);
  Sight sight;
  sight.stopIn = blockAhead(eye, turned(forward, turn), range);
  float widest = -1.0f;
  for (float offset : kFan) {
    const float clear = looseAhead(eye, turned(forward, turn + offset), range, vehicle);
    if (offset == 0.0f) {
      sight.crowded = clear < range;
      sight.ahead = clear;
    }
    if (clear >= range) {
      sight.turn = turn + offset;
      return sight;
    }
    if (clear > widest) {
      widest = clear;
      sight.turn = turn + offset;
    }
  }
  return sight;
}

// Metres along `way` to the nearest loose thing (anything with a body but the vehicle
// itself); range when there is none. The road is laid clear of the scenery, so that is
// what ends up on it.
float Autopilot::looseAhead(glm::vec3 eye, glm::vec2 way, float range,
                            const engine::Transform& vehicle) const {
  // Three looks side by side, as wide as the vehicle: a rock off the middle still hits a
  // wing.
  const glm::vec3 along{way.x, 0.0f, way.y};
  const glm::vec3 side{way.y, 0.0f, -way.x};
  float clear = range;
  for (float offset : {-kHalfWidth, 0.0f, kHalfWidth}) {
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(eye + side * offset, along, range)) {
      if (hit.collider->attachedRigidbody() && !partOf(hit.collider->transform(), vehicle)) {
        clear = std::min(clear, hit.distance);
      }
    }
  }
  return clear;
}

// Metres along `way` to a landslide's block; none when it has gone (or is not in sight).
float Autopilot::blockAhead(glm::vec3 eye, glm::vec2 way, float range) const {
  float stop = Sight::kNothing;
  for (const engine::RaycastHit& hit :
       engine::Physics::raycastAll(eye, {way.x, 0.0f, way.y}, range)) {
    if (isBlock(*hit.collider)) stop = std::min(stop, hit.distance);
  }
  return stop;
}

bool Autopilot::isBlock(const engine::Collider& collider) const {
  return std::any_of(blocks_.begin(), blocks_.end(),
                     [&](const engine::Ref<engine::GameObject>& block) {
                       return block.get() == &collider.gameObject();
                     });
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
  const Aim aim = aimPoint(at, kmh);
  const float off = turnTo(forward, direction(at, aim.point));
  const Sight sight = look(vehicle, off, kmh);
  steerTowards(controls, {.wanted = std::clamp(sight.turn / kFullLock, -1.0f, 1.0f),
                          .current = buttons_.get(frameSeconds)->currentInput().steer});
  const float wanted = speedFor(at, off, aim, sight);
  if (kmh < wanted - 1.0f) {
    controls.gas = true;
  } else if (kmh > wanted + 6.0f || (wanted == 0.0f && car->forwardSpeed() > 0.5f)) {
    controls.brake = true;
  }
  const bool waiting = sight.stopIn < kLookMin;
  tell(sight, aim);
  recover(vehicle, kmh, waiting, frameSeconds);
  return controls;
}

// One line when the driving changes its mind: a block to wait for, a ramp to take, water
// to pass.
void Autopilot::tell(const Sight& sight, const Aim& aim) {
  const bool waiting = sight.stopIn < kLookMin;
  if (waiting && !toldWaiting_) say("autopilot: waits for the landslide to clear the road");
  if (aim.ramp && !toldRamp_) say("autopilot: lines up with the ramp");
  if (aim.water && !toldWater_) say("autopilot: keeps clear of the water");
  toldWaiting_ = waiting;
  toldRamp_ = aim.ramp;
  toldWater_ = aim.water;
}

// Stuck against something, or on its roof: the reset button. Waiting before a block that
// does not go counts the same, only later.
void Autopilot::recover(engine::Transform& vehicle, float kmh, bool waiting, float frameSeconds) {
  const bool upsideDown = vehicle.up().y < 0.3f;
  const bool still = kmh < kStuckKmh || upsideDown;
  stuckSeconds_ = still && !waiting ? stuckSeconds_ + frameSeconds : 0.0f;
  waitedSeconds_ = still && waiting ? waitedSeconds_ + frameSeconds : 0.0f;
  if (stuckSeconds_ < kStuckSeconds && waitedSeconds_ < kMaxWaitSeconds) return;
  stuckSeconds_ = 0.0f;
  waitedSeconds_ = 0.0f;
  say("autopilot: stuck, taps reset");
  tapOrSay("Canvas/Hud/Reset");
}

}  // namespace sim
