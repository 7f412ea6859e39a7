/*
 * Lays out an environment's land once and builds from that layout the terrain, roads, rivers,
 * bridges, mud and scenery. Heights come from the layout's surfaceAt, so what is drawn and what is
 * placed later agree. GroundSurface keeps the shared layout on the Ground object, which lets
 * Ground::find rebuild the same Ground from the loaded scene alone.
 */
#include "content/environment/GroundArea.h"

#include <string>
#include <utility>

#include "content/builders/Markers.h"
#include "content/places/GeometryCheck.h"
#include "content/places/Mud.h"
#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/device/application.h"
#include "platform/media/mesh_renderer.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/physics/mesh_collider.h"

namespace game::content {
namespace {

// The navigation mesh of a whole map is made for cars: they keep a car's half width from
// walls, and a metre grid (four times the engine's default) bakes the 600 m map in well
// under a second; the opponents' own rays see the small things the grid misses.
engine::NavMeshSettings carNavigation() {
  engine::NavMeshSettings settings;
  settings.agentRadius = 1.0f;
  // On a 600 m map this gives 600 by 600, or 360,000 cells; a quarter of the size would give
  // sixteen times as many.
  settings.cellSize = 1.0f;
  settings.cellHeight = 0.2f;
  return settings;
}

// Baked once per environment and kept in the data directory; without one, every load bakes.
engine::NavMeshCacheSlot navigationCache(int environment) {
  try {
    return {.directory = engine::Application::dataPath() / "cache",
            .name = "env" + std::to_string(environment)};
  } catch (const std::exception& e) {
    // A data directory that cannot be had is reported and answered with an empty slot, so the
    // scene still loads, at the cost of baking each time.
    engine::refuseData("navigation cache", e.what(), "baking the navigation mesh on every load");
    return {};
  }
}

engine::Material coloured(glm::vec4 colour) {
  engine::Material look;
  look.colour = colour;
  return look;
}

void addTerrain(engine::GameObject& ground, const PlaceLayout& layout) {
  engine::GameObject& terrain = addChild(ground, "Terrain");
  // The mesh starts at its corner, so it is moved back by half its size to centre the map on the
  // origin: with a half size of 300, the corner lands at (-300, -300).
  terrain.transform().setLocalPosition({-Terrain::kHalfSize, 0.0f, -Terrain::kHalfSize});
  engine::TriangleMesh mesh = layout.terrain.mesh();
  // The same surface is the floor the opponents' navigation mesh is baked from.
  terrain.addComponent<engine::NavMeshSource>(engine::NavGeometry{
      .vertices = mesh.vertices, .indices = {mesh.indices.begin(), mesh.indices.end()}});
  terrain.addComponent<engine::MeshRenderer>(std::string(), coloured(layout.place->colours.ground))
      .setCustomMesh(std::make_shared<const engine::TriangleMesh>(mesh));
  // Moves the mesh away, so this must stay its last use; the navigation source and the renderer
  // took copies above.
  terrain.addComponent<engine::MeshCollider>(std::move(mesh));
}

void addRoads(engine::GameObject& ground, const PlaceLayout& layout) {
  engine::GameObject& roads = addChild(ground, "Roads");
  auto surface = [&layout](glm::vec2 p) { return layout.surfaceAt(p); };
  for (std::size_t i = 0; i < layout.roads.size(); ++i) {
    // A road gets a renderer and no collider; its ribbon is shaped to the surface.
    engine::GameObject& road = addChild(roads, "Road" + std::to_string(i + 1));
    road.addComponent<engine::MeshRenderer>(std::string(), coloured(layout.place->colours.road))
        .setCustomMesh(
            std::make_shared<const engine::TriangleMesh>(roadRibbon(layout.roads[i], surface)));
  }
}

void addBridges(engine::GameObject& ground, const PlaceLayout& layout) {
  engine::GameObject& bridges = addChild(ground, "Bridges");
  for (std::size_t i = 0; i < layout.bridges.size(); ++i) {
    addBridge(bridges, "Bridge" + std::to_string(i + 1), layout.bridges[i]);
  }
}

}  // namespace

float Ground::heightAt(float x, float z) const {
  // A default-made Ground has no layout, and asking it for a height is reported as a usage error
  // instead of following a null pointer.
  if (!layout) engine::throwUsage("Ground", "heightAt", nullptr, "the ground has no layout");
  return layout->surfaceAt({x, z});
}

glm::vec3 Ground::onGround(glm::vec3 position) const {
  // The y passed in is a lift: over a surface at 3.5, a y of 0.05 gives 3.55. Passing a result in
  // again would add the surface height twice.
  return {position.x, heightAt(position.x, position.z) + position.y, position.z};
}

Ground Ground::find() {
  GroundSurface* surface = engine::findObjectOfType<GroundSurface>();
  if (!surface) engine::throwUsage("Ground", "find", nullptr, "no environment ground is loaded");
  return Ground{.object = &surface->gameObject(), .layout = surface->layout};
}

Ground buildGround(engine::Scene& scene, int environment, const GameContent& content,
                   const Mission* chosen) {
  const FreeDriving* free = content.missions.freeIn(environment);
  auto layout = std::make_shared<const PlaceLayout>(
      layOut(content.places.of(environment), content.missions.inEnvironment(environment), free));
  engine::NavMesh& navigation = engine::NavMesh::get();
  // The settings and cache slot are in place before addTerrain supplies the floor to bake.
  navigation.setSettings(carNavigation());
  navigation.setCache(navigationCache(environment));

  engine::GameObject& ground = addRoot(scene, "Ground");
  ground.addComponent<GroundSurface>(layout);
  GeometryGuard& guard = ground.addComponent<GeometryGuard>();
  guard.layout = layout;
  guard.mission = chosen;
  guard.free = free;
  // free points into the missions' own list, so its distance from the start is its index: the
  // third entry gives 2. This holds as long as freeIn returns a pointer to the list's element and
  // not to a copy.
  if (free) guard.freeEntry = static_cast<std::size_t>(free - content.missions.free.data());
  addTerrain(ground, *layout);
  addRoads(ground, *layout);
  buildRivers(addChild(ground, "Rivers"), layout->rivers);
  addBridges(ground, *layout);
  // Holds its own share of the layout, so the function stays valid for as long as someone keeps
  // it.
  auto surface = [layout](glm::vec2 p) { return layout->surfaceAt(p); };
  buildMud(addChild(ground, "Mud"), layout->place->mud, surface, layout->place->colours.mud);
  buildScenery(addChild(ground, "Scenery"), layout->scenery, layout->place->colours);
  return Ground{.object = &ground, .layout = layout};
}

}  // namespace game::content
