/*
 * Advances a distance that the caller owns and must keep between frames, together with the flag
 * that makes the arrival report happen once.
 */
#include "world/PathWalk.h"

#include "platform/core/errors.h"

namespace game {

bool walkPath(engine::Behaviour& walker, std::string_view type,
              const engine::Ref<engine::Path>& path, float speed, float& travelled, bool& ended) {
  if (!path) {
    // Switched off before the throw, because nothing after the throw would run and the error would
    // repeat every frame.
    walker.setEnabled(false);
    engine::throwUsage(type, "update", &walker.gameObject(), "PathSource is not set");
  }
  travelled += speed * engine::Time::deltaTime();
  walker.transform().setPosition(path->pointAtDistance(travelled, engine::PathEndRule::Stop));
  if (ended || travelled < path->length()) return false;
  ended = true;
  return true;
}

}  // namespace game
