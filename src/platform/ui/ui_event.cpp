#include "platform/ui/ui_event.h"

#include <string>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {

void reportListenerError(ObjectHandle owner, const char* eventName, const char* what) {
  // A listener may have destroyed the widget's scene already; name it only if it is there.
  auto* component = dynamic_cast<Component*>(resolveHandle(owner));
  std::string where = component ? component->gameObject().path() : "<destroyed>";
  Debug::logError(std::string("Exception in ") + eventName + " on '" + where + "': " + what);
}

}  // namespace engine
