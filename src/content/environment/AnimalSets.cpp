/*
 * Turns the scene's lists of animal sets into definitions and adds them to the world. Flocks and
 * deer first get their pose placed on the ground, because their paths are then fitted to the
 * ground from that pose. Objects are numbered from 1 in list order, so reordering a list renames
 * them.
 */
#include "content/environment/AnimalSets.h"

#include <string>

#include "content/world/Animals.h"

namespace game::content {
namespace {

DeerDef deerOf(const DeerSet& set, const Pose& at, const Ground& ground) {
  DeerDef def;
  // Drops any default deer: a set without runs gives none, whereas an empty bird list keeps the
  // default birds.
  def.deer.clear();
  for (const DeerRun& run : set.runs) {
    DeerRunDef deer;
    deer.path = followGround(ground, at, run.path);
    // A run without a speed keeps the one DeerRunDef starts with.
    deer.speed = run.speed.value_or(deer.speed);
    def.deer.push_back(deer);
  }
  return def;
}

}  // namespace

void buildAnimals(engine::GameObject& parent, const WorldSets& sets, const SetContext& context) {
  const Ground& ground = context.ground;
  for (std::size_t i = 0; i < sets.birdFlocks.size(); ++i) {
    const Pose at = placeOnGround(ground, sets.birdFlocks[i].pose);
    BirdFlockDef def;
    if (!sets.birdFlocks[i].birds.empty()) def.birds = sets.birdFlocks[i].birds;
    // Fits the default birds to the ground as well as the set's own.
    def.birds = followGround(ground, at, def.birds);
    addBirdFlock(parent, "BirdFlock" + std::to_string(i + 1), at, def);
  }
  for (std::size_t i = 0; i < sets.glidingBirds.size(); ++i) {
    const GlidingBirdsSet& set = sets.glidingBirds[i];
    GlidingBirdsDef def;
    if (!set.birds.empty()) def.birds = set.birds;
    def.horizontalSpeed = set.speed.value_or(def.horizontalSpeed);
    addGlidingBirds(parent, "GlidingBirds" + std::to_string(i + 1), placeOnGround(ground, set.pose),
                    def);
  }
  for (std::size_t i = 0; i < sets.deer.size(); ++i) {
    const Pose at = placeOnGround(ground, sets.deer[i].pose);
    addDeer(parent, "Deer" + std::to_string(i + 1), at, deerOf(sets.deer[i], at, ground));
  }
}

}  // namespace game::content
