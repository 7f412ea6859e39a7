/*
 * Adds up the straight segments between neighbouring corners; an empty or single-corner path
 * measures 0.
 */
#include "platform/navigation/nav_mesh_path.h"

#include <glm/geometric.hpp>

namespace engine {

float NavMeshPath::length() const {
  float total = 0;
  for (std::size_t i = 1; i < corners.size(); ++i)
    total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

}  // namespace engine
