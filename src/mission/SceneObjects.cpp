/*
 * Switches scene objects on and off while passing over unset ones, and words the errors for
 * missing list entries.
 */
#include "mission/SceneObjects.h"

#include "platform/core/type_name.h"

namespace game {

void setActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.get()) go->setActive(active);
}

void setActiveAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects) setActiveIfSet(object, active);
}

// Only logs and returns, so the caller must leave the step itself; entryAt throws instead.
void reportMissingEntry(const engine::Component& where, std::string_view method,
                        std::string_view what) {
  engine::Debug::logError(engine::typeNameOf(where) + "." + std::string(method) + " on '" +
                          where.gameObject().path() + "': " + std::string(what) + "; skipped");
}

// For "dogs", index 3 and size 2 this gives "dogs has no entry 3 (2 entries)".
std::string missingEntryText(std::string_view list, int index, std::size_t size) {
  return std::string(list) + " has no entry " + std::to_string(index) + " (" +
         std::to_string(size) + " entries)";
}

}  // namespace game
