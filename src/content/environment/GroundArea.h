#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "content/GameContent.h"
#include "content/places/PlaceLayout.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace game::content {

// The land of an environment scene as it was laid out: the height everything placed
// in the scene stands on, for whoever finds the scene's ground.
class GroundSurface : public engine::Component {
 public:
  explicit GroundSurface(std::shared_ptr<const PlaceLayout> layout) : layout(std::move(layout)) {}
  std::shared_ptr<const PlaceLayout> layout;
};

// The ground of an environment: its terrain, roads, rivers and bridges, whose surface
// is the one height function for the colliders and for everything placed on them.
struct Ground {
  engine::Ref<engine::GameObject> object;
  std::shared_ptr<const PlaceLayout> layout;

  // The surface's height under (x, z): a bridge's deck or the ground.
  float heightAt(float x, float z) const;
  // position's x and z on the surface, lifted by its y.
  glm::vec3 onGround(glm::vec3 position) const;

  // The ground of the loaded environment scene; throws UsageError when there is none.
  static Ground find();
};

// "Ground" at the root of scene, laid out from the environment's place and the missions
// played there: "Terrain" (the heightfield collider, drawn, and the floor of the
// navigation mesh), "Roads", "Rivers" (the water), "Bridges", "Mud" and "Scenery".
// chosen is the mission being played (none in free driving): once the scene has woken its
// markers, or in free driving the free-driving area's, are checked against the land and
// the navigation mesh.
Ground buildGround(engine::Scene& scene, int environment, const GameContent& content,
                   const Mission* chosen);

}  // namespace game::content
