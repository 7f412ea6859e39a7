#pragma once
#include "content/Catalogue.h"
#include "content/Missions.h"
#include "content/places/Places.h"

namespace game::content {

// Everything data/ holds that the scenes are built from, read and checked together.
struct GameContent {
  Catalogue catalogue;
  Missions missions;
  // The game's own land unless a caller lays out another.
  Places places = Places::embedded();

  // Throws DataError naming the first bad file, field and reason.
  static GameContent embedded();
};

}  // namespace game::content
