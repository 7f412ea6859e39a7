#pragma once
#include <string>

#include "platform/core/prefab.h"

namespace game::content {

struct NoVideoDialogDef {
  std::string description = "No video is available right now. Please try again later.";
  int sortOrder = 20;  // over the scene's own canvases
};

// Refuses an empty description.
void check(const NoVideoDialogDef& def);

// The small alert shown when no video can be played: its own canvas with the message
// (Dialog/Description) and the button that closes it (Dialog/Ok).
engine::Prefab noVideoDialogPrefab(const NoVideoDialogDef& def = {});

}  // namespace game::content
