/*
 * Loads the catalogue first, because checking the missions' vehicle numbers needs the vehicle
 * count.
 */
#include "content/GameContent.h"

namespace game::content {

GameContent GameContent::embedded() {
  GameContent content{.catalogue = Catalogue::embedded(), .missions = {}};
  content.missions = Missions::embedded(content.catalogue.vehicles.size());
  return content;
}

}  // namespace game::content
