/*
 * Builds the error line that runGuarded logs for a callback that throws; the component must be
 * attached, since its object's path is included.
 */
#include "platform/core/callback_guard.h"

#include <string>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/type_name.h"

namespace engine {

void logCallbackError(Component& component, const char* callback, const char* what) {
  Debug::logError("Exception in " + typeNameOf(component) + "." + callback + " on '" +
                  component.gameObject().path() + "': " + what);
}

}  // namespace engine
