#pragma once
// The free-driving area of each environment, read from data/freemode.json: its checkpoints
// (revive points that come back), its coins, and the world blocks that switches on the
// road show and hide as the player drives.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/MapPlaces.h"
#include "content/WorldSets.h"

namespace game::content {

// A named group of world sets, shown or hidden as a whole.
struct FreeBlock {
  std::string name;
  bool active = true;  // shown when free driving starts
  WorldSets sets;
};

// A trigger on the road that hides itself, shows the next switch and the blocks in on,
// and hides the blocks in off.
struct BlockSwitch {
  std::string name;
  Volume volume;
  std::vector<std::string> on;
  std::vector<std::string> off;
  std::optional<std::string> next;
};

// Free driving starts near the middle of the map, each facing its own road onto the round.
inline const std::array<Pose, 3> kFreeStarts{Pose{.position = {0, 0, 0}, .euler = {0, 0, 0}},
                                             Pose{.position = {30, 0, 10}, .euler = {0, 120, 0}},
                                             Pose{.position = {-30, 0, 10}, .euler = {0, 240, 0}}};

struct FreeDriving {
  int environment = 0;  // 1 to 3
  std::vector<RoutePoint> checkpoints;
  std::vector<glm::vec3> coins;  // on the map
  std::vector<FreeBlock> blocks;
  std::vector<BlockSwitch> switches;

  // Whether a block switch names `name` as its next, and so starts hidden.
  bool isSomeonesNext(std::string_view name) const;
  // A round for a driver to make: the checkpoints in the order the file gives them.
  std::vector<glm::vec3> drivingLine() const;
};

// Throws DataError naming the file, the field and the reason; at most one entry per
// environment. vehicles is the number of catalogue vehicles.
std::vector<FreeDriving> parseFreeDriving(std::string_view json, const std::string& file,
                                          std::size_t vehicles);

}  // namespace game::content
