/*
 * Builds a trigger volume from a definition. The definition is checked first, then the name inside
 * addChild, and only then is the object made, posed, tagged and given its box.
 */
#include "content/builders/Triggers.h"

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"

namespace game::content {

void check(const TriggerDef& def) {
  DefCheck check("TriggerDef");
  check.notEmpty("tag", def.tag);
  check.layer("layer", def.layer);
  // Refuses infinite sizes too, as positive tests for finite values first.
  check.positive("size", def.size);
  check.finite("center", def.center);
  check.pose("pose", def.pose);
}

engine::BoxCollider& addTrigger(engine::GameObject& parent, std::string name,
                                const TriggerDef& def) {
  check(def);
  engine::GameObject& volume =
      addChild(parent, std::move(name), DefCheck("Triggers", "addTrigger", &parent));
  def.pose.applyTo(volume.transform());
  volume.setTag(def.tag);
  volume.setLayer(def.layer);
  auto& box = volume.addComponent<engine::BoxCollider>(def.size, def.center);
  box.setTrigger(true);
  return box;
}

}  // namespace game::content
