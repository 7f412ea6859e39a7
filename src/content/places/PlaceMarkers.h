#pragma once
// The places the mission files put things at, with the room each needs on the ground:
// what the scenery keeps clear of and what the geometry check looks at.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/FreeDriving.h"
#include "content/Missions.h"
#include "content/WorldSets.h"

namespace game::content {

// What a marker is, which decides the room it gets and what the geometry check asks of it.
enum class MarkerKind {
  // A place a driver must reach (a start, a route point, a revive point, a crane's yard):
  // a level pad and a wide berth from the scenery; out of the rivers, out of the ground
  // and on the navigation mesh.
  Reached,
  // A part of a world set (a coin, a ramp's deck, a switch car, a walker's path): its
  // footprint kept free; out of the ground.
  Part,
  // Room kept free around a set, whatever the ground does there (a ramp's landing, the
  // way ahead of a start).
  Room,
};

struct Marker {
  std::string field;          // "missions[0].checkpoints[2]"
  glm::vec3 position{0.0f};   // on the map as the data gives it: y above the ground
  glm::vec2 footprint{0.0f};  // width and length on the ground
  float heading = 0.0f;
  MarkerKind kind = MarkerKind::Reached;
};

// A mission's route: its start, dog start, checkpoints, pick points, finish, lap lines
// and every revive point.
std::vector<Marker> missionMarkers(const Mission& mission);

// What a mission's world sets and its crane stand on: each set's footprint, the parts it
// keeps in its own space (a switch car's car, a landslide's fall, a ramp's landing, the
// cameras that look on) and the paths walkers, deer and scenery cars take, a marker every
// few metres along them. Fields name the set ("missions[4].ramps[0]").
std::vector<Marker> worldSetMarkers(const Mission& mission);

// The free-driving area: its checkpoints with their revive points and its block switches
// (to be reached), its coins and the world sets of every block. Fields name entry `entry` of
// data/freemode.json ("environments[0].checkpoints[1]").
std::vector<Marker> freeDrivingMarkers(const FreeDriving& free, std::size_t entry);

// Where free driving starts, with the way ahead of each start a car needs to get going.
std::vector<Marker> freeStartMarkers();

// The round a free driver makes: the checkpoints in order and back to the first.
std::vector<glm::vec3> freeDrivingRound(const FreeDriving& free);

// From each free-driving start straight ahead to where it meets the round, when it does
// within reach: the way a car starting there drives onto the round.
std::vector<std::vector<glm::vec3>> freeStartSpurs(const FreeDriving& free);

}  // namespace game::content
