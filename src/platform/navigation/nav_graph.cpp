/*
 * Flattens one tile of a Detour mesh into arrays and runs a weighted A* over them. The constructor
 * turns polygon references into plain indices, and the search works on those until walkBack() maps
 * them back to references. The nodes and the heap are members reused by each findCorridor() call,
 * so two searches on one graph must not overlap.
 */
#include "platform/navigation/nav_graph.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <functional>

#include <glm/geometric.hpp>

namespace engine {
namespace {
// The estimate of what is left overstates the straight line by a quarter: the search
// then visits a fraction of the polygons, and since the costs between edge midpoints
// are approximate anyway the straightened route comes out about as short.
constexpr float kHeuristicScale = 1.25f;

glm::vec3 vertex(const dtMeshTile& tile, unsigned short index) {
  const float* v = &tile.verts[index * 3];
  return {v[0], v[1], v[2]};
}
}  // namespace

NavGraph::NavGraph(const dtNavMesh& mesh) {
  const dtMeshTile* tile = mesh.getTile(0);
  // Leaves the graph empty: indexOf() then answers -1 for any reference and findCorridor() returns
  // no route.
  if (!tile || !tile->header) return;
  base_ = mesh.getPolyRefBase(tile);
  int count = tile->header->polyCount;
  nodes_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) refs_.push_back(base_ | static_cast<NavPolyRef>(i));
  firstEdge_.reserve(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i < count; ++i) {
    // Polygon i owns the edges from firstEdge_[i] up to firstEdge_[i + 1]. With 2 edges on polygon
    // 0 and 3 on polygon 1 the entries are 0, 2, 5; the last one is the closing entry pushed after
    // the loop.
    firstEdge_.push_back(static_cast<int>(neighbour_.size()));
    const dtPoly& poly = tile->polys[i];
    for (unsigned int k = poly.firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
      const dtLink& link = tile->links[k];
      int other = indexOf(link.ref);
      // Drops links that leave this tile and polygons without flags, which Detour's default filter
      // refuses too. Flags are read only here, so a later change to them needs a new graph.
      if (other < 0 || tile->polys[other].flags == 0) continue;
      glm::vec3 a = vertex(*tile, poly.verts[link.edge]);
      // The modulo closes the outline: in a polygon of 4 vertices, edge 3 runs from vertex 3 to
      // vertex 0.
      glm::vec3 b = vertex(*tile, poly.verts[(link.edge + 1) % poly.vertCount]);
      neighbour_.push_back(other);
      portal_.push_back((a + b) * 0.5f);
    }
  }
  firstEdge_.push_back(static_cast<int>(neighbour_.size()));
}

int NavGraph::indexOf(NavPolyRef poly) const {
  // The subtraction below is unsigned and would wrap for a smaller reference.
  if (poly < base_) return -1;
  NavPolyRef index = poly - base_;
  return index < refs_.size() && refs_[index] == poly ? static_cast<int>(index) : -1;
}

void NavGraph::open(int index, float g, float h, int parent, glm::vec3 position) {
  nodes_[static_cast<std::size_t>(index)] = {g, g + h, parent, position, visit_};
  heap_.emplace_back(g + h, index);
  // std::greater keeps the smallest f at the front; the pop in findCorridor() must use the same
  // order.
  std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
}

std::vector<NavPolyRef> NavGraph::findCorridor(const NavLocation& from, const NavLocation& to,
                                               bool& partial) {
  partial = false;
  int start = indexOf(from.poly);
  int goal = indexOf(to.poly);
  if (start < 0 || goal < 0) return {};
  // A new number makes all nodes of earlier searches count as unseen, with no need to clear them.
  ++visit_;
  heap_.clear();
  float bestH = glm::distance(from.point, to.point) * kHeuristicScale;
  int best = start;
  open(start, 0, bestH, -1, from.point);
  while (!heap_.empty()) {
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    auto [f, current] = heap_.back();
    heap_.pop_back();
    const Node node = nodes_[static_cast<std::size_t>(current)];
    if (f > node.f) continue;  // superseded by a cheaper way in
    if (current == goal) {
      best = goal;
      break;
    }
    for (int e = firstEdge_[static_cast<std::size_t>(current)];
         e < firstEdge_[static_cast<std::size_t>(current) + 1]; ++e) {
      int next = neighbour_[static_cast<std::size_t>(e)];
      glm::vec3 portal = portal_[static_cast<std::size_t>(e)];
      float g = node.g + glm::distance(node.position, portal);
      float h = 0;
      // The last leg is added to g and the estimate is 0, so the goal's f is the cost of the whole
      // route.
      if (next == goal) {
        g += glm::distance(portal, to.point);
      } else {
        h = glm::distance(portal, to.point) * kHeuristicScale;
      }
      const Node& seen = nodes_[static_cast<std::size_t>(next)];
      // The start has g 0 and no step costs less than 0, so it is never reopened and keeps parent
      // -1, where walkBack() stops.
      if (seen.visit == visit_ && g >= seen.g) continue;
      open(next, g, h, current, portal);
      // Remembers the polygon entered nearest the goal, in case the goal is never reached. Both
      // sides are scaled: a start 8 away gives 10, and a portal 4 away gives 5 and takes over.
      if (h < bestH) {
        bestH = h;
        best = next;
      }
    }
  }
  partial = best != goal;
  return walkBack(best);
}

std::vector<NavPolyRef> NavGraph::walkBack(int last) const {
  std::vector<NavPolyRef> corridor;
  for (int i = last; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent) {
    corridor.push_back(refs_[static_cast<std::size_t>(i)]);
  }
  std::reverse(corridor.begin(), corridor.end());
  return corridor;
}

}  // namespace engine
