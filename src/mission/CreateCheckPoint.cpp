/*
 * Places the copy at the marker before hanging it under the parent object.
 */
#include "mission/CreateCheckPoint.h"

namespace game {

void CreateCheckPoint::createObject() {
  engine::GameObject& copy = engine::instantiate(clone);
  copy.transform().setPosition(transformPos->position());
  copy.transform().setParent(&parent->transform(), true);
}

}  // namespace game
