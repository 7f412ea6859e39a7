/*
 * Sets up a mission's rivals: for each opponent it lays a waypoint route, builds a car on the
 * ground and gives the route to that car. The mission's points and brake zones are first converted
 * into a route definition. The level ends up with the cars in mission order and reaches the routes
 * through them.
 */
#include "content/environment/OpponentsArea.h"

#include <string>

#include "content/builders/Markers.h"
#include "content/world/Models.h"
#include "content/world/WaypointRoutes.h"
#include "mission/Level.h"
#include "platform/packages/racecar/ai_race_car.h"
#include "platform/packages/vehicle/car_builder.h"

namespace game::content {
namespace {

constexpr const char* kOpponentTag = "AICarCollider";
// Dropped onto its wheels from a little above the ground.
constexpr float kDropHeight = 0.3f;
// The course's points are a lap's corners, some 40 m apart: a car makes for the next one
// once it is this close.
constexpr float kPassRadius = 10.0f;
const glm::vec4 kColours[] = {{0.8f, 0.15f, 0.1f, 1.0f},
                              {0.15f, 0.35f, 0.8f, 1.0f},
                              {0.9f, 0.75f, 0.1f, 1.0f},
                              {0.2f, 0.65f, 0.25f, 1.0f},
                              {0.6f, 0.2f, 0.7f, 1.0f}};

// Fits each waypoint and brake zone to the ground separately and keeps the order of the mission
// data. A zone passes on only its yaw, so pitch or roll in its pose has no effect.
WaypointRouteDef routeOf(const Opponent& opponent, const Ground& ground) {
  WaypointRouteDef def;
  for (glm::vec3 point : opponent.route) def.points.push_back(ground.onGround(point));
  for (const OpponentBrakeZone& zone : opponent.brakeZones) {
    def.brakeZones.push_back({.position = ground.onGround(zone.volume.pose.position),
                              .size = zone.volume.size,
                              .yaw = zone.volume.pose.euler.y,
                              .targetSpeed = zone.speed});
  }
  return def;
}

engine::racecar::AIRaceCar& addCar(engine::GameObject& parent, std::string name,
                                   const Opponent& opponent, const Ground& ground,
                                   glm::vec4 colour) {
  engine::GameObject& root = addChild(parent, std::move(name));
  Pose start = opponent.start;
  start.position = ground.onGround(start.position) + glm::vec3(0.0f, kDropHeight, 0.0f);
  root.transform().setPositionAndRotation(start.position, start.rotation());
  // The body collider is the car's own, on the root, so the lap line sees its tag.
  root.setTag(kOpponentTag);
  // One build serves both the physical car and its model, so the visible shape follows the
  // simulated one; make any change to the shape in this value.
  const engine::vehicle::CarBuild build{};
  engine::vehicle::buildCar(root, build);
  addVehicleModel(root, "Model", {.colour = colour, .shape = build});
  auto& car = root.addComponent<engine::racecar::AIRaceCar>();
  car.topSpeed = opponent.topSpeed;
  car.nextWaypointPassRadius = kPassRadius;
  return car;
}

}  // namespace

void buildOpponents(Level& level, const Mission& mission, const Ground& ground) {
  // A mission without opponents gets no Opponents object either.
  if (mission.opponents.empty()) return;
  engine::GameObject& group = addChild(level.gameObject(), "Opponents");
  for (std::size_t i = 0; i < mission.opponents.size(); ++i) {
    const Opponent& opponent = mission.opponents[i];
    const std::string n = std::to_string(i + 1);
    WaypointRouteRefs route = addWaypointRoute(group, "Route" + n, {}, routeOf(opponent, ground));
    // The five colours are shared in turn: opponent 5 has i = 4 and takes the last, opponent 6
    // wraps to 5 % 5 = 0 and takes the first again.
    auto& car = addCar(group, "Opponent" + n, opponent, ground, kColours[i % std::size(kColours)]);
    // addCar does not know the route, so the car gets its waypoints here.
    car.waypointsContainer = route.route;
    level.smartCarList.emplace_back(&car);
  }
}

}  // namespace game::content
