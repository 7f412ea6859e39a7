/*
 * Works out the whole layout of an environment in one pass and answers height queries on the
 * result. layOut turns missions and free driving into routes and markers, derives roads from the
 * routes and level pads from the markers, then shapes the terrain, and only then places bridges
 * and scenery. Each step reads what the earlier ones left in the layout, so their order matters.
 * surfaceAt and bridgeAt also serve while the scenery is being laid.
 */
#include "content/places/PlaceLayout.h"

#include <algorithm>

namespace game::content {

float PlaceLayout::surfaceAt(glm::vec2 p) const {
  float height = terrain.heightAt(p.x, p.y);
  // bridgeAt returns a bridge only where topAt has a value, so the dereference holds. The larger
  // height wins, so a deck lying below the ground never lowers the surface.
  if (const Bridge* bridge = bridgeAt(p)) height = std::max(height, *bridge->topAt(p));
  return height;
}

// Road bridges are searched before footbridges, and the first hit wins. The pointer refers into
// this layout's own vectors and lasts only as long as they are unchanged.
const Bridge* PlaceLayout::bridgeAt(glm::vec2 p) const {
  for (const Bridge& bridge : bridges) {
    if (bridge.topAt(p)) return &bridge;
  }
  for (const SceneryItem& item : scenery) {
    if (item.kind == SceneryKind::Bridge && item.deck.topAt(p)) return &item.deck;
  }
  return nullptr;
}

namespace {

// Where the drivers go: every mission from its start, the free-driving round and the
// ways onto it from the free-driving starts.
std::vector<std::vector<glm::vec3>> routes(const std::vector<const Mission*>& missions,
                                           const FreeDriving* free) {
  std::vector<std::vector<glm::vec3>> out;
  for (const Mission* mission : missions) {
    std::vector<glm::vec3> route{mission->start.position};
    for (glm::vec3 p : mission->drivingLine()) route.push_back(p);
    out.push_back(std::move(route));
  }
  if (free) {
    out.push_back(freeDrivingRound(*free));
    for (std::vector<glm::vec3>& spur : freeStartSpurs(*free)) out.push_back(std::move(spur));
  }
  return out;
}

// Everything the scenery keeps clear of besides the roads; the fields are not needed here.
std::vector<Marker> markers(const std::vector<const Mission*>& missions, const FreeDriving* free) {
  std::vector<Marker> out;
  auto take = [&out](std::vector<Marker> more) {
    out.insert(out.end(), std::make_move_iterator(more.begin()),
               std::make_move_iterator(more.end()));
  };
  for (const Mission* mission : missions) {
    take(missionMarkers(*mission));
    take(worldSetMarkers(*mission));
    for (const Opponent& opponent : mission->opponents) {
      // The kind stays at its default, Reached, so opponents' starts get a level pad too.
      out.push_back({"", opponent.start.position, {2.5f, 5.0f}, opponent.start.euler.y});
    }
  }
  if (free) {
    take(freeDrivingMarkers(*free, 0));
    take(freeStartMarkers());
  }
  return out;
}

}  // namespace

PlaceLayout layOut(const Place& place, const std::vector<const Mission*>& missions,
                   const FreeDriving* free) {
  PlaceLayout layout{.place = &place,
                     .rivers = riverCourses(place),
                     .roads = {},
                     .bridges = {},
                     .terrain = Terrain(place),
                     .scenery = {}};
  const RoadLevel level(place, layout.rivers);
  layout.roads = roadLines(routes(missions, free), level);
  const std::vector<Marker> clear = markers(missions, free);
  std::vector<Pad> pads;
  for (const Marker& marker : clear) {
    if (marker.kind != MarkerKind::Reached) continue;
    pads.push_back({.at = {marker.position.x, marker.position.z},
                    .radius = 0.5f * glm::length(marker.footprint) + 2.0f});
  }
  flattenUnderRoads(layout.terrain, layout.roads, pads, level);
  // The rivers cut through the roads; the bridges carry them over.
  carveRivers(layout.terrain, layout.rivers);
  layout.bridges = roadBridges(layout.roads, layout.rivers);
  // Runs last because it samples the finished ground and decks. layout.scenery is still empty
  // during the call, so the heights it sees include road bridges but no footbridges.
  layout.scenery = layScenery(place, clear, layout.roads, layout.rivers,
                              [&layout](glm::vec2 p) { return layout.surfaceAt(p); });
  return layout;
}

}  // namespace game::content
