#pragma once
#include <string>

#include "content/Catalogue.h"
#include "platform/core/prefab.h"

namespace game::content {

// What the saved-progress object is made from.
struct ProgressDef {
  Catalogue catalogue{};                   // the defaults a new record starts from
  std::string fileName = "/GameState.Gd";  // appended to the data directory
};

// Refuses a catalogue without a vehicle or an environment, and a file name that is not
// "/" and a plain file name (the save stays in the data directory).
void check(const ProgressDef& def);

// The saved-progress object: the progress owner with the catalogue defaults beneath it,
// so both survive scene loads together.
engine::Prefab progressPrefab(const ProgressDef& def);
engine::Prefab progressPrefab(const Catalogue& catalogue);

}  // namespace game::content
