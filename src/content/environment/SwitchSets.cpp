/*
 * Turns the switch points and ball slopes of a level into numbered objects under parent. Each set
 * is first put on the ground, and that grounded pose is then the frame in which the points inside
 * it are fitted to the terrain.
 */
#include "content/environment/SwitchSets.h"

#include <string>

#include "content/world/Switches.h"
#include "platform/core/errors.h"

namespace game::content {
namespace {

constexpr float kShowAhead = 20.0f;

const engine::Prefab& vehicleOf(const SetContext& context, int index,
                                const engine::GameObject& parent) {
  // Level data picks the vehicle by its place in the catalogue, counted from 0: with 5 vehicles, 0
  // to 4 pass and 5 is refused with parent named in the error.
  if (index < 0 || static_cast<std::size_t>(index) >= context.vehicles.size()) {
    engine::throwUsage("SwitchSets", "buildSwitches", &parent,
                       "vehicle " + std::to_string(index) + " is not among the " +
                           std::to_string(context.vehicles.size()) + " drivable ones");
  }
  return context.vehicles[static_cast<std::size_t>(index)];
}

BallsDef ballsOf(const BallsSet& set, const Pose& at, const Ground& ground) {
  BallsDef def;
  // A set that lists no balls keeps the ones BallsDef starts with; both kinds are then fitted to
  // the ground.
  if (!set.balls.empty()) def.balls = set.balls;
  def.balls = followGround(ground, at, def.balls);
  if (set.showFor) {
    // Shown a little before they are let go, so the player sees them come.
    def.show = def.release;
    // The view is a copy of the release point moved 20 back along z: a release at z 50 is shown at
    // z 30.
    def.show->pose.position.z -= kShowAhead;
    def.showFor = *set.showFor;
  }
  return def;
}

}  // namespace

void buildSwitches(engine::GameObject& parent, const WorldSets& sets, const SetContext& context) {
  for (std::size_t i = 0; i < sets.switchCars.size(); ++i) {
    const SwitchCarSet& set = sets.switchCars[i];
    const Pose at = placeOnGround(context.ground, set.pose);
    SwitchCarDef def;
    if (set.car) def.car = *set.car;
    def.car.position = followGround(context.ground, at, def.car.position);
    addSwitchCar(parent, "SwitchCar" + std::to_string(i + 1), at, def,
                 vehicleOf(context, set.vehicle, parent));
  }
  for (std::size_t i = 0; i < sets.balls.size(); ++i) {
    const Pose at = placeOnGround(context.ground, sets.balls[i].pose);
    addBalls(parent, "Balls" + std::to_string(i + 1), at,
             ballsOf(sets.balls[i], at, context.ground));
  }
}

}  // namespace game::content
