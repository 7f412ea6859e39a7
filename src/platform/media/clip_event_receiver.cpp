/*
 * Passes a clip's named event to the receivers on one object and warns when none of them answers.
 */
#include "platform/media/clip_event_receiver.h"

#include <string>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"

namespace engine {

void sendClipEvent(GameObject& object, std::string_view name, std::string_view clip) {
  bool answered = false;
  for (ClipEventReceiver* receiver : object.getComponents<ClipEventReceiver>()) {
    // The call stands left of ||, so later receivers still run after one has answered.
    answered = receiver->onClipEvent(name) || answered;
  }
  if (answered) return;
  Debug::logWarning("Animation on '" + object.path() + "': clip '" + std::string(clip) +
                    "' calls '" + std::string(name) + "', which nothing on the object has");
}

}  // namespace engine
