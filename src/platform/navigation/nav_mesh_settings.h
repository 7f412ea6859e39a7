#pragma once

namespace engine {

// How the navigation mesh is baked: the agent it is made for and the voxel grid.
// Every agent walks the same mesh, eroded by agentRadius from walls and obstacles.
struct NavMeshSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float maxSlopeDegrees = 45.0f;
  float stepHeight = 0.4f;
  float cellSize = 0.25f;   // horizontal voxel size
  float cellHeight = 0.1f;  // vertical voxel size
  float maxEdgeLength = 12.0f;
  float minRegionSize = 2.0f;  // islands smaller than this side length are dropped
  // Guards against a grid that would not fit in memory: the bake fails instead.
  long long maxCells = 16LL * 1024 * 1024;
};

}  // namespace engine
