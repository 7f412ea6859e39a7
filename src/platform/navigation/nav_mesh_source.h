#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/navigation/nav_geometry.h"

namespace engine {

// Static geometry the navigation mesh is baked from, in its object's space. Walkable
// geometry becomes floor where its slope allows; an obstacle is solid and its footprint
// is carved out of the floor beneath it. Enabled sources take part; any change marks
// the mesh for a rebake on its next use.
class NavMeshSource final : public Component {
 public:
  explicit NavMeshSource(NavGeometry geometry, bool obstacle = false);
  // A box of the given size about center, in the object's space.
  explicit NavMeshSource(glm::vec3 boxSize, glm::vec3 boxCenter = {}, bool obstacle = false);

  const NavGeometry& geometry() const { return geometry_; }
  void setGeometry(NavGeometry geometry);
  bool isObstacle() const { return obstacle_; }
  void setObstacle(bool obstacle);
  bool enabled() const { return enabledFlag(); }
  void setEnabled(bool enabled) { setEnabledFlag(enabled); }

  // The vertices in world space, as the bake sees them now.
  std::vector<glm::vec3> worldVertices() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void changed();

  NavGeometry geometry_;
  bool obstacle_;
  bool registered_ = false;
};

}  // namespace engine
