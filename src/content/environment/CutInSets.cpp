/*
 * Turns each cut-in entry into a numbered trigger standing on the ground; what an entry leaves out
 * keeps the CutInDef default.
 */
#include "content/environment/CutInSets.h"

#include <string>

#include "content/world/CutIns.h"

namespace game::content {
namespace {

CutInDef cutInOf(const CutInSet& set) {
  CutInDef def;
  def.trigger.size = set.volume.size;
  // The box is centred on its pose, so it is raised by half its height: one 4 high is centred at
  // 2.
  def.trigger.pose = {.position = {0.0f, set.volume.size.y * 0.5f, 0.0f}};
  def.camera = set.camera.value_or(def.camera);
  def.light = set.flash.value_or(def.light);
  return def;
}

}  // namespace

void buildCutIns(engine::GameObject& parent, const WorldSets& sets, const SetContext& context) {
  for (std::size_t i = 0; i < sets.cutIns.size(); ++i) {
    addCutIn(parent, "CutIn" + std::to_string(i + 1),
             placeOnGround(context.ground, sets.cutIns[i].volume.pose), cutInOf(sets.cutIns[i]));
  }
}

}  // namespace game::content
