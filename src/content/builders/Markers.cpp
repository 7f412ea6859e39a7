/*
 * Creates empty objects once their names are known to be free among their siblings. A root is
 * compared with the scene's other roots, a child with its parent's children, and a marker is a
 * child that also gets a pose. Checks run before creation, so a refused call leaves no object
 * behind.
 */
#include "content/builders/Markers.h"

#include "content/builders/DefCheck.h"

namespace game::content {
namespace {

bool takenAmong(const std::vector<engine::GameObject*>& siblings, std::string_view name) {
  for (const engine::GameObject* sibling : siblings) {
    // A sibling already marked for destruction no longer holds its name, so its replacement can be
    // made before it is gone.
    if (sibling->name() == name && !sibling->isDestroyRequested()) return true;
  }
  return false;
}

// Direct children only: the same name may be used again deeper down or under another parent.
std::vector<engine::GameObject*> childrenOf(const engine::GameObject& parent) {
  std::vector<engine::GameObject*> children;
  const engine::Transform& transform = parent.transform();
  for (int i = 0; i < transform.childCount(); ++i)
    children.push_back(&transform.child(i).gameObject());
  return children;
}

// A second sibling of the same name could never be found by its path.
void checkName(const DefCheck& check, const std::vector<engine::GameObject*>& siblings,
               std::string_view name) {
  check.name("name", name);
  if (takenAmong(siblings, name)) check.fail("name", "'" + std::string(name) + "' is taken");
}

}  // namespace

engine::GameObject& addRoot(engine::Scene& scene, std::string name) {
  checkName(DefCheck("Markers", "addRoot"), scene.rootObjects(), name);
  return scene.createObject(std::move(name));
}

engine::GameObject& addChild(engine::GameObject& parent, std::string name) {
  return addChild(parent, std::move(name), DefCheck("Markers", "addChild", &parent));
}

engine::GameObject& addChild(engine::GameObject& parent, std::string name, const DefCheck& check) {
  // Has to come before the next line, which moves the name away.
  checkName(check, childrenOf(parent), name);
  return parent.scene().createObject(std::move(name), &parent.transform());
}

engine::GameObject& addMarker(engine::GameObject& parent, std::string name, Pose pose) {
  DefCheck check("Markers", "addMarker", &parent);
  // Tested before addChild, or a bad pose would throw with the marker already in the scene.
  check.pose("pose", pose);
  engine::GameObject& marker = addChild(parent, std::move(name), check);
  pose.applyTo(marker.transform());
  return marker;
}

}  // namespace game::content
