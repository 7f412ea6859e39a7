/*
 * Puts a copy of a prefab into the scene: a named child is made, the recipe fills it and the pose
 * goes on last.
 */
#include "content/world/Placement.h"

#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "platform/core/engine.h"

namespace game::content {

engine::GameObject& placePrefab(engine::GameObject& parent, std::string name,
                                const engine::Prefab& prefab, const Pose& pose) {
  // These checks run before the child exists, so a bad pose or empty prefab leaves nothing behind.
  DefCheck check("Placement", "placePrefab", &parent);
  check.pose("pose", pose);
  if (!prefab) check.fail("prefab", "is empty");
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& root = addChild(parent, std::move(name), check);
  prefab.build(root);
  // The placement wins over whatever the recipe gave its root.
  pose.applyTo(root.transform());
  return root;
}

}  // namespace game::content
