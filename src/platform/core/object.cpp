/*
 * Ties an object's lifetime to a slot in the current engine's handle table and resolves handles
 * through that table. With no current engine, a new object keeps the null handle and serial 0, and
 * every handle resolves to null.
 */
#include "platform/core/object.h"

#include "platform/core/engine.h"
#include "platform/core/type_name.h"

namespace engine {

Object::Object() {
  if (Engine* engine = Engine::current()) {
    handle_ = engine->handles().add(this);
    serial_ = engine->handles().nextSerial();
  }
}

Object::~Object() {
  if (Engine* engine = Engine::current()) engine->handles().remove(handle_);
}

Object* resolveHandle(ObjectHandle handle) {
  Engine* engine = Engine::current();
  return engine ? engine->handles().find(handle) : nullptr;
}

void throwMissingReference(const char* typeName) {
  throw MissingReferenceError("The object of type '" + demangle(typeName) +
                              "' has been destroyed or was never set, but it is still used.");
}

}  // namespace engine
