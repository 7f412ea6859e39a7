#pragma once
// What the builders of a level's world sets need of the scene around them.
#include <vector>

#include <glm/glm.hpp>

#include "content/builders/Pose.h"
#include "content/environment/GroundArea.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"

namespace engine::vehicle {
class DrivingButtons;
}

namespace game::content {

struct SetContext {
  Ground ground;
  // Canvas/Hud: the landslide's message and the crane's skip button go on it.
  engine::Ref<engine::GameObject> hud;
  engine::Ref<engine::GameObject> vehicleCamera;
  // The HUD's play buttons, put out of play while a crane cut-scene runs.
  std::vector<engine::Ref<engine::Button>> hudButtons;
  // The drivable vehicles in catalogue order, as the spawner copies them.
  std::vector<engine::Prefab> vehicles;
  engine::Ref<engine::vehicle::DrivingButtons> driving;  // Canvas/Hud/Controls
};

// pose with its position on the ground, lifted by its y.
Pose placeOnGround(const Ground& ground, Pose pose);

// A point in the space of a set standing at `set` (on the ground, turned about up only),
// with its height taken above the ground under it instead of above the set's base.
glm::vec3 followGround(const Ground& ground, const Pose& set, glm::vec3 local);
std::vector<glm::vec3> followGround(const Ground& ground, const Pose& set,
                                    const std::vector<glm::vec3>& local);

}  // namespace game::content
