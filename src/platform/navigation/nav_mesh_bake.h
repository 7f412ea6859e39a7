#pragma once
// Turns world-space triangles into a Detour navigation mesh through the Recast pipeline.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/navigation/nav_mesh_settings.h"

class dtNavMesh;

namespace engine {

struct DetourMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using DetourMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

struct NavBakeInput {
  std::vector<glm::vec3> vertices;
  std::vector<int> walkableIndices;  // walkable where the slope allows
  std::vector<int> obstacleIndices;  // solid, never walkable
  // Point sets whose convex footprint, over their height range, is carved out.
  std::vector<std::vector<glm::vec3>> carves;
};

struct NavBakeResult {
  DetourMesh mesh;
  int polygonCount = 0;
  std::string error;  // why no mesh came out
};

NavBakeResult bakeNavMesh(const NavBakeInput& input, const NavMeshSettings& settings);

}  // namespace engine
