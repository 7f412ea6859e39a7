#pragma once
// The missions of both careers, read from data/missions.json: where each one is played,
// what kind it is, its clock and cargo, and its route.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/FreeDriving.h"
#include "content/MapPlaces.h"
#include "content/WorldSets.h"
#include "content/builders/Pose.h"
#include "state/GOODS_TYPES.h"

namespace game::content {

enum class MissionKind {
  Run,       // a plain checkpoint chain to the finish
  Dog,       // the dog walks into the parked vehicle first
  PickUp,    // the cargo is picked up on the way
  Laps,      // laps of a circuit, counted at the lap line
  Survival,  // the clock running out wins
  Crane,     // a crane loads the cargo in a cut-scene, then the vehicle is spawned
};

// The crane of a crane mission: which of the two kinds, where it stands on the map, and
// its three cut-scene cameras (in its own space) with the ones that look on.
struct CraneSet {
  enum class Type { Clip, Working };
  Type type = Type::Clip;
  Pose place;
  std::array<bool, 3> use{true, false, false};
  std::optional<std::array<Pose, 3>> cameras;
};

struct LapCourse {
  int laps = 3;  // laps the player drives; the last one crossing the line ends the race
  Volume line;   // counts the laps; crossing it before the arming trigger is the wrong way
  Volume arming;
};

// A stretch of an opponent's route where it slows to speed (km/h).
struct OpponentBrakeZone {
  Volume volume;
  float speed = 30.0f;
};

// A computer-driven car racing the mission: where it starts, the points it drives round
// (in order, the last leading back to the first; y above the ground there), its top
// speed and the zones where it slows down.
struct Opponent {
  Pose start;
  std::vector<glm::vec3> route;
  float topSpeed = 60.0f;  // km/h, before the rank raise
  std::vector<OpponentBrakeZone> brakeZones;
};

struct Mission {
  int level = 0;        // 1 to MAX_LEVELS
  int environment = 0;  // 1 to 3, as MConstants::GetEnv gives it for the level, plus one
  MissionKind kind = MissionKind::Run;
  float time = 0.0f;  // seconds
  bool timed = false;
  GOODS_TYPES cargo = GOODS_TYPES::Dalmatian_SV_IP_MX;
  int tolerance = 0;  // cargo-loss reports the mission forgives
  int vehicle = 0;    // index into the catalogue's vehicles
  int dog = 0;        // index of the walkable dog
  Pose start;
  std::optional<Pose> dogStart;     // dog missions
  std::optional<Pose> storyCamera;  // with a briefing, shown before the clock starts
  std::string briefing;
  std::vector<RoutePoint> checkpoints;  // in driving order
  std::optional<RoutePoint> finish;     // every kind but laps
  std::vector<RoutePoint> pickPoints;   // stay active; a lap mission's course, in order
  std::optional<LapCourse> laps;
  std::vector<Opponent> opponents;
  std::optional<CraneSet> crane;   // crane missions
  bool finishGate = false;         // lap missions: the gate over the lap line
  std::vector<Pose> introCameras;  // on the map
  WorldSets sets;                  // built under the level, so they only exist while it plays

  // The points a driver makes for, in order, once the vehicle is on the road.
  std::vector<glm::vec3> drivingLine() const;
};

struct Missions {
  std::vector<Mission> missions;  // missions[n - 1] is level n
  std::vector<FreeDriving> free;  // at most one per environment

  // The walkable dogs of a scene, one per dog index.
  static constexpr int kDogs = 7;
  // Missions and the ground stay this far inside the map's edge.
  static constexpr float kMapHalfSize = content::kMapHalfSize;
  // The most opponents a mission races; the driver's cost is budgeted for this many.
  static constexpr int kMaxOpponents = 5;

  // Throws DataError naming the file, the field and the reason. vehicles is the number of
  // vehicles in the catalogue, which a mission's vehicle index must stay below.
  static Missions parse(std::string_view json, const std::string& file, std::size_t vehicles);
  // data/missions.json with data/freemode.json.
  static Missions embedded(std::size_t vehicles);

  const Mission* level(int number) const;
  std::vector<const Mission*> inEnvironment(int environment) const;
  // The environment's free-driving area; null when the data has none.
  const FreeDriving* freeIn(int environment) const;
};

std::string_view kindName(MissionKind kind);

}  // namespace game::content
