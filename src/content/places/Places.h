#pragma once
// The land of the three environments, read from data/places.json: the lie of the ground,
// its mud and rivers, what stands on it and its colours. Positions are [x, z] on the map.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace game::content {

// A round bump of the ground (a valley when its height is below 0), falling off like a
// bell: half its height at about 0.6 of its radius, almost nothing beyond twice it.
struct Hill {
  glm::vec2 at{0.0f};
  float radius = 40.0f;
  float height = 3.0f;
};

// A round patch whose surface is mud: it drags on a vehicle driving through it.
struct MudPatch {
  glm::vec2 at{0.0f};
  float radius = 8.0f;
};

// A river along its points, carved into the ground; its water lies a little below the
// lowest bank it passes.
struct River {
  std::vector<glm::vec2> points;
  float width = 10.0f;
  float depth = 2.0f;
};

enum class SceneryKind { Tree, Rock, Fence, Building, Bridge };

// count things of one kind scattered over the rectangle from..to, clear of the roads,
// the missions' markers and world sets, the free-driving area, the rivers and each other. Bridges
// are footbridges across the rivers inside the rectangle.
struct SceneryGroup {
  SceneryKind kind = SceneryKind::Tree;
  int count = 0;
  glm::vec2 from{0.0f};
  glm::vec2 to{0.0f};
};

struct PlaceColours {
  glm::vec4 ground{0.35f, 0.55f, 0.25f, 1.0f};  // grass, snow or autumn leaves
  glm::vec4 road{0.45f, 0.38f, 0.3f, 1.0f};
  glm::vec4 mud{0.3f, 0.22f, 0.14f, 1.0f};
  glm::vec4 foliage{0.2f, 0.45f, 0.18f, 1.0f};  // tree crowns
};

struct Place {
  int environment = 1;
  float baseHeight = 0.0f;
  std::vector<Hill> hills;
  std::vector<MudPatch> mud;
  std::vector<River> rivers;
  std::vector<SceneryGroup> scenery;
  PlaceColours colours;
};

struct Places {
  std::vector<Place> places;  // places[n - 1] is environment n

  // Throws DataError naming the file, the field and the reason.
  static Places parse(std::string_view json, const std::string& file);
  static Places embedded();

  // The place of environment 1 to 3; throws UsageError for another number.
  const Place& of(int environment) const;
};

std::string_view sceneryKindName(SceneryKind kind);

}  // namespace game::content
