/*
 * Gives the menus shared access to the saved record, its saving, analytics events and environment
 * entries. Saving and analytics do nothing when their owner is absent, but progress() needs its
 * owner, so callers that may run without one must check first.
 */
#include "menus/MenuSupport.h"

#include <exception>
#include <string>

#include "platform/core/errors.h"
#include "state/PlayerDataController.h"

namespace game {

PlayerDataSerializeable& progress() { return PlayerDataController::Instance->playerData; }

void saveProgress(std::string_view who) {
  if (!PlayerDataController::Instance) return;
  try {
    PlayerDataController::Instance->Save();
  } catch (const std::exception& error) {
    engine::Debug::logWarning(std::string(who) + ": progress not saved (" + error.what() +
                              "); kept for the next save");
  }
}

void sendMenuEvent(const char* name, const std::map<std::string, EventValue>& parameters) {
  if (EngineAnalyticsScript::instance) {
    EngineAnalyticsScript::instance->AddEngineEvent(name, parameters);
  }
}

PlayerEnvironment* environmentEntry(PlayerDataSerializeable& record, int id) {
  // With three entries, id 3 reads index 2, while 0 and 4 are refused. Testing id >= 1 first keeps
  // a negative id from turning into a huge unsigned number.
  if (id >= 1 && static_cast<std::size_t>(id) <= record.envioronmentList.size()) {
    return &record.envioronmentList[static_cast<std::size_t>(id - 1)];
  }
  engine::refuseData("saved progress",
                     "no environment " + std::to_string(id) + " (" +
                         std::to_string(record.envioronmentList.size()) + " saved)",
                     "nothing is spent or loaded for it");
  return nullptr;
}

}  // namespace game
