#include "content/places/PlaceLayout.h"

#include <algorithm>

namespace game::content {

float PlaceLayout::surfaceAt(glm::vec2 p) const {
  float height = terrain.heightAt(p.x, p.y);
  if (const Bridge* bridge = bridgeAt(p)) height = std::max(height, *bridge->topAt(p));
  return height;
}

const Bridge* PlaceLayout::bridgeAt(glm::vec2 p) const {
  for (const Bridge& bridge : bridges) {
    if (bridge.topAt(p)) return &bridge;
  }
  for (const SceneryItem& item : scenery) {
    if (item.kind == SceneryKind::Bridge && item.deck.topAt(p)) return &item.deck;
  }
  return nullptr;
}

PlaceLayout layOut(const Place& place, const std::vector<const Mission*>& missions) {
  PlaceLayout layout{.place = &place,
                     .rivers = riverCourses(place),
                     .roads = {},
                     .bridges = {},
                     .terrain = Terrain(place),
                     .scenery = {}};
  const RoadLevel level(place, layout.rivers);
  layout.roads = roadLines(missions, level);
  std::vector<Pad> pads;
  for (const Mission* mission : missions) {
    for (const Marker& marker : missionMarkers(*mission)) {
      pads.push_back({.at = {marker.position.x, marker.position.z},
                      .radius = 0.5f * glm::length(marker.footprint) + 2.0f});
    }
  }
  flattenUnderRoads(layout.terrain, layout.roads, pads, level);
  // The rivers cut through the roads; the bridges carry them over.
  carveRivers(layout.terrain, layout.rivers);
  layout.bridges = roadBridges(layout.roads, layout.rivers);
  layout.scenery = layScenery(place, missions, layout.roads, layout.rivers,
                              [&layout](glm::vec2 p) { return layout.surfaceAt(p); });
  return layout;
}

}  // namespace game::content
