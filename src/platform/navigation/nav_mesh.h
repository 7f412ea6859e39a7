#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/subsystem.h"
#include "platform/navigation/nav_graph.h"
#include "platform/navigation/nav_location.h"
#include "platform/navigation/nav_mesh_bake.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/navigation/nav_mesh_path.h"
#include "platform/navigation/nav_mesh_settings.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshSource;

// The engine's navigation mesh, baked from the enabled NavMeshSources. Scene builders
// call build() once their geometry is placed; otherwise the first query after a change
// rebakes. Moving a source's object does not mark the mesh: call markDirty() for that.
class NavMesh final : public Subsystem {
 public:
  NavMesh();
  ~NavMesh() override;

  static NavMesh& get();  // the running engine's mesh

  const NavMeshSettings& settings() const { return settings_; }
  void setSettings(const NavMeshSettings& settings);

  // Where bakes are kept between runs; a bake whose key is cached loads instead.
  const NavMeshCacheSlot& cache() const { return cache_; }
  void setCache(NavMeshCacheSlot cache);

  // Rebakes now (or loads the cached bake); false (with one warning line) when no mesh
  // came out.
  bool build();
  // Recast bakes run by this mesh, loads from the cache not counted.
  int bakeCount() const { return bakes_; }
  void markDirty() { dirty_ = true; }
  bool isBuilt();
  int polygonCount();
  // Changes with every bake, so holders of polygon refs know to look again.
  std::uint64_t generation();

  // The nearest point on the mesh within halfExtents of position.
  NavLocation nearest(glm::vec3 position, glm::vec3 halfExtents);
  // The whole route between two points, each searched within halfExtents.
  NavMeshPath calculatePath(glm::vec3 from, glm::vec3 to, glm::vec3 halfExtents = {2, 4, 2});

  // Building blocks for agents. The polygon corridor from one location towards another;
  // partial reports that it stops short at the reachable point nearest to the goal.
  std::vector<NavPolyRef> findCorridor(const NavLocation& from, const NavLocation& to,
                                       bool& partial);
  // Corners of the straight route along a corridor, from `from` to `to`.
  std::vector<glm::vec3> corners(glm::vec3 from, glm::vec3 to,
                                 const std::vector<NavPolyRef>& corridor, int maxCorners);
  // Slides from a location towards target, staying on the mesh; visited lists the
  // polygons crossed, from the start polygon to the one reached.
  NavLocation moveAlongSurface(const NavLocation& from, glm::vec3 target,
                               std::vector<NavPolyRef>& visited);
  bool isValid(NavPolyRef poly);

  void addSource(NavMeshSource& source);
  void removeSource(NavMeshSource& source);

 private:
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };

  bool ready();  // bakes when dirty; true when a mesh exists
  NavBakeInput gather() const;
  NavBakeResult bakeOrLoad(const NavBakeInput& input);
  float surfaceHeight(NavPolyRef poly, glm::vec3 point) const;

  NavMeshSettings settings_;
  NavMeshCacheSlot cache_;
  std::vector<NavMeshSource*> sources_;  // registered while enabled, not owned
  DetourMesh mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  NavGraph graph_;
  int polygonCount_ = 0;
  std::uint64_t generation_ = 0;
  int bakes_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
