#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/places/Places.h"
#include "content/places/Terrain.h"
#include "platform/core/game_object.h"

namespace game::content {

// A river as it lies in the ground: its middle line, and the flat water between its banks,
// a little below the lowest ground it passes, so it never spills.
struct RiverCourse {
  static constexpr float kBank = 6.0f;  // metres from the water's edge to the top of the bank

  std::vector<glm::vec2> points;
  float width = 10.0f;
  float depth = 2.0f;
  float surface = 0.0f;  // height of the water's top

  float bed() const { return surface - depth; }
  float distanceTo(glm::vec2 p) const;
  bool inWater(glm::vec2 p) const { return distanceTo(p) < 0.5f * width; }
  // How far from the middle line the river reaches into the ground, banks included.
  float reach() const { return 0.5f * width + kBank + 4.0f; }
};

std::vector<RiverCourse> riverCourses(const Place& place);

// Cuts the rivers' beds and banks into the terrain.
void carveRivers(Terrain& terrain, const std::vector<RiverCourse>& rivers);

// A deck across a river: the ends of its top's middle line, and its width. Road bridges
// carry a road over at the road's height; footbridges are scenery.
struct Bridge {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  float width = 9.0f;

  // The deck's top under p, when p is on the deck.
  std::optional<float> topAt(glm::vec2 p) const;
};

// The water of every river (the game's water volumes, also carved out of the navigation
// mesh) under parent.
void buildRivers(engine::GameObject& parent, const std::vector<RiverCourse>& rivers);

// A static deck with its rails, the deck part of the navigation floor.
void addBridge(engine::GameObject& parent, std::string name, const Bridge& bridge);

}  // namespace game::content
