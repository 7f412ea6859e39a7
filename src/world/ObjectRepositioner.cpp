/*
 * The start callback is empty, so the object stays where the scene placed it.
 */
#include "world/ObjectRepositioner.h"

namespace game {

void ObjectRepositioner::start() {}

}  // namespace game
