#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/navigation/nav_location.h"

class dtNavMesh;

namespace engine {

// The mesh's polygon adjacency copied into flat arrays, for route searches that stay
// in cache and allocate nothing but their answer: A* over polygons, costed between the
// midpoints of the edges crossed as Detour's own search is, with a weighted estimate.
class NavGraph {
 public:
  NavGraph() = default;
  explicit NavGraph(const dtNavMesh& mesh);

  // The polygons from one location to the other. When the goal is cut off, the way to
  // the polygon that comes nearest it, with partial set; empty for unknown polygons.
  std::vector<NavPolyRef> findCorridor(const NavLocation& from, const NavLocation& to,
                                       bool& partial);

 private:
  struct Node {
    float g = 0;  // cost so far
    float f = 0;  // cost so far plus the estimate to the goal
    int parent = -1;
    glm::vec3 position{0.0f};  // where the route enters the polygon
    std::uint32_t visit = 0;   // the search that last touched it
  };

  int indexOf(NavPolyRef poly) const;
  void open(int index, float g, float h, int parent, glm::vec3 position);
  std::vector<NavPolyRef> walkBack(int last) const;

  NavPolyRef base_ = 0;
  std::vector<NavPolyRef> refs_;
  std::vector<int> firstEdge_;     // per polygon, into neighbour_ and portal_
  std::vector<int> neighbour_;     // polygon across each edge
  std::vector<glm::vec3> portal_;  // midpoint of each shared edge
  std::vector<Node> nodes_;
  std::vector<std::pair<float, int>> heap_;  // (f, polygon), stale entries skipped
  std::uint32_t visit_ = 0;
};

}  // namespace engine
