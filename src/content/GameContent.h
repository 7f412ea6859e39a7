#pragma once
#include "content/Catalogue.h"
#include "content/Missions.h"

namespace game::content {

// Everything data/ holds that the scenes are built from, read and checked together.
struct GameContent {
  Catalogue catalogue;
  Missions missions;

  // Throws DataError naming the first bad file, field and reason.
  static GameContent embedded();
};

}  // namespace game::content
