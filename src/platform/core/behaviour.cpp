/*
 * Hands a behaviour's delayed calls and routines to the engine's schedulers, passing itself as the
 * owner. It keeps no record of them here, so each call needs the running engine.
 */
#include "platform/core/behaviour.h"

#include "platform/core/engine.h"

namespace engine {

// The name serves cancelInvoke and isInvoking; fn is what runs.
void Behaviour::invoke(std::string_view method, float delaySeconds, std::function<void()> fn) {
  Engine::require().invokes().schedule(*this, method, delaySeconds, std::move(fn));
}

void Behaviour::cancelInvoke(std::string_view method) {
  Engine::require().invokes().cancel(*this, method);
}

void Behaviour::cancelInvoke() { Engine::require().invokes().cancelAll(*this); }

bool Behaviour::isInvoking(std::string_view method) const {
  return Engine::require().invokes().isPending(*this, method);
}

void Behaviour::startRoutine(Routine routine) {
  Engine::require().routines().start(*this, std::move(routine));
}

void Behaviour::stopAllRoutines() { Engine::require().routines().stopAll(*this); }

}  // namespace engine
