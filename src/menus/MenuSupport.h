#pragma once
// What the menu screens share: the saved record, saving it, the optional analytics, and
// the environment entries a save may lack.
#include <map>
#include <string>
#include <string_view>

#include "monetization/EngineAnalyticsScript.h"
#include "state/PlayerDataSerializeable.h"

namespace game {

// The progress owner's record; without an owner this throws MissingReferenceError.
PlayerDataSerializeable& progress();

// Saves the record when its owner exists. A disk that refuses the file must not strand
// the menus: the record stays in memory and reaches the file with the next save.
void saveProgress(std::string_view who);

// Sent when the analytics component exists.
void sendMenuEvent(const char* name, const std::map<std::string, EventValue>& parameters = {});

// The entry of 1-based environment `id`, or null (refused with a warning) when the record
// has none: saves from before an environment existed keep the shorter list.
PlayerEnvironment* environmentEntry(PlayerDataSerializeable& record, int id);

}  // namespace game
