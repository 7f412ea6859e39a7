#include "menus/SelfDecativator.h"

#include "state/MConstants.h"

namespace game {

// The deactivation counts from the latest enable: one left over from an earlier visit
// would cut the next visit short.
void SelfDecativator::onEnable() {
  cancelInvoke("Deactive");
  invoke("Deactive", deactiveTime, [this] { Deactive(); });
}

void SelfDecativator::start() {
  if (MConstants::CurrentGameMode == GAME_MODES::FREE) gameObject().setActive(false);
}

void SelfDecativator::Deactive() { gameObject().setActive(false); }

}  // namespace game
