#pragma once
#include <vector>

#include "platform/navigation/nav_location.h"

namespace engine {

// The polygons an agent still has to cross, from the one it stands on to the last.
class NavCorridor {
 public:
  const std::vector<NavPolyRef>& polys() const { return polys_; }
  bool empty() const { return polys_.empty(); }
  void clear() { polys_.clear(); }
  void assign(std::vector<NavPolyRef> polys) { polys_ = std::move(polys); }

  // After a move that crossed `visited` (start polygon first), the corridor starts at
  // the polygon reached: walked-off polygons are dropped, detours are prepended.
  void startMoved(const std::vector<NavPolyRef>& visited);
  // Drops the polygons before `poly`; false when poly is not on the corridor.
  bool trimTo(NavPolyRef poly);

 private:
  std::vector<NavPolyRef> polys_;
};

}  // namespace engine
