#include "platform/navigation/nav_corridor.h"

#include <algorithm>

namespace engine {

void NavCorridor::startMoved(const std::vector<NavPolyRef>& visited) {
  if (visited.empty() || polys_.empty()) return;
  // The furthest corridor polygon the move touched, and where the move touched it.
  for (std::size_t i = polys_.size(); i-- > 0;) {
    for (std::size_t j = visited.size(); j-- > 0;) {
      if (polys_[i] != visited[j]) continue;
      // From the polygon reached back along the move to where it met the corridor.
      std::vector<NavPolyRef> merged(visited.rbegin(),
                                     visited.rbegin() + static_cast<long>(visited.size() - j));
      merged.insert(merged.end(), polys_.begin() + static_cast<long>(i) + 1, polys_.end());
      polys_ = std::move(merged);
      return;
    }
  }
}

bool NavCorridor::trimTo(NavPolyRef poly) {
  auto it = std::find(polys_.begin(), polys_.end(), poly);
  if (it == polys_.end()) return false;
  polys_.erase(polys_.begin(), it);
  return true;
}

}  // namespace engine
