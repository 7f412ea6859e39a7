/*
 * Places moving cars and workers directly under the parent, each grounded first because its path
 * is worked out from the grounded pose. Values absent from the data keep the definition's
 * defaults.
 */
#include "content/environment/ScenerySets.h"

#include <string>

#include "content/world/Scenery.h"

namespace game::content {

void buildScenery(engine::GameObject& parent, const WorldSets& sets, const SetContext& context) {
  const Ground& ground = context.ground;
  for (std::size_t i = 0; i < sets.sceneryCars.size(); ++i) {
    const SceneryCarSet& set = sets.sceneryCars[i];
    const Pose at = placeOnGround(ground, set.pose);
    SceneryCarDef def;
    def.target = followGround(ground, at, set.target);
    def.speed = set.speed.value_or(def.speed);
    // The default is dereferenced even when the set has its own delay, so SceneryCarDef must come
    // with startAfter filled in.
    def.startAfter = set.startAfter.value_or(*def.startAfter);
    addSceneryCar(parent, "SceneryCar" + std::to_string(i + 1), at, def);
  }
  for (std::size_t i = 0; i < sets.workers.size(); ++i) {
    const WorkerSet& set = sets.workers[i];
    const Pose at = placeOnGround(ground, set.pose);
    WorkerDef def;
    def.points = followGround(ground, at, set.points);
    def.returable = set.loop.value_or(def.returable);
    def.speed = set.speed.value_or(def.speed);
    addWorker(parent, "Worker" + std::to_string(i + 1), at, def);
  }
}

}  // namespace game::content
