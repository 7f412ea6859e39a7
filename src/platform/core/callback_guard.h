#pragma once
// Runs a callback on behalf of a component the way the engine runs its own: an exception
// that escapes is logged as one error line and the caller goes on. For subsystems that
// deliver callbacks of their own (physics events).
#include <exception>

namespace engine {

class Component;

// One error line naming the component type, the callback and the object's path.
void logCallbackError(Component& component, const char* callback, const char* what);

template <class Fn>
void runGuarded(Component& component, const char* callback, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    logCallbackError(component, callback, e.what());
  } catch (...) {
    logCallbackError(component, callback, "unknown exception");
  }
}

}  // namespace engine
