#pragma once
// Small helpers the mission components share for the objects and lists set in the scene.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/core/type_name.h"
#include "state/MConstants.h"

namespace game {

// Free driving has no mission: no level data, no cargo tolerance.
inline bool isFreeMode() { return MConstants::CurrentGameMode == GAME_MODES::FREE; }

// An unset object is skipped: not every scene has every optional panel.
void setActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active);
// Every set object of the list; holes are skipped.
void setActiveAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

// One error line for a read past the end of a scene list; the caller skips the step.
void reportMissingEntry(const engine::Component& where, std::string_view method,
                        std::string_view what);

// "<list> has no entry <index> (<size> entries)"
std::string missingEntryText(std::string_view list, int index, std::size_t size);

// The entry at index; a missing one is a broken scene, thrown as a UsageError, so the
// step that needs it stops there.
template <class T>
const T& entryAt(const std::vector<T>& list, int index, const engine::Component& where,
                 std::string_view method, std::string_view listName) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    engine::throwUsage(engine::typeNameOf(where), method, &where.gameObject(),
                       missingEntryText(listName, index, list.size()));
  }
  return list[static_cast<std::size_t>(index)];
}

inline bool hasEntry(std::size_t size, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace game
