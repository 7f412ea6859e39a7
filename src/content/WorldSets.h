#pragma once
// The world sets a level or a free-driving block holds, as the mission files give them:
// each set stands at a place on the map ("at" with y above the ground, a heading) and
// keeps its parts in its own space. A value the file leaves out stays unset here, so the
// set's builder falls back to its own default.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/JsonFields.h"
#include "content/MapPlaces.h"
#include "content/builders/Pose.h"

namespace game::content {

struct HealthKitSet {
  glm::vec3 at{0.0f};
  std::optional<float> health;
};

// Deep water: pose is the middle of its surface.
struct WaterSet {
  Pose pose;
  std::optional<glm::vec3> size;  // [x, depth, z]
};

struct LandslideSet {
  Pose pose;  // the trigger across the road; the slide comes down ahead of it
  std::optional<bool> camera;
  std::optional<bool> message;
  std::optional<float> messageSeconds;
  std::optional<float> cameraSeconds;
};

struct RampSet {
  Pose pose;  // the foot of the deck, rising towards the heading
  std::optional<float> pitch;
  std::optional<Pose> camera;  // in the ramp's space
};

// Where the player changes to catalogue vehicle `vehicle`, waiting at car.
struct SwitchCarSet {
  Pose pose;
  int vehicle = 0;
  std::optional<Pose> car;  // in the set's space
};

struct BallsSet {
  Pose pose;
  std::vector<glm::vec3> balls;        // in the set's space; empty: the builder's
  std::optional<std::string> showFor;  // hidden until a vehicle of this name passes
};

struct BirdFlockSet {
  Pose pose;
  std::vector<glm::vec3> birds;  // in the set's space; empty: the builder's
};

struct GlidingBirdsSet {
  Pose pose;
  std::vector<glm::vec3> birds;  // in the set's space; empty: the builder's
  std::optional<float> speed;    // units per physics step
};

struct DeerRun {
  std::vector<glm::vec3> path;  // in the set's space
  std::optional<float> speed;
};
struct DeerSet {
  Pose pose;
  std::vector<DeerRun> runs;
};

struct SceneryCarSet {
  Pose pose;
  glm::vec3 target{0.0f};  // in the set's space
  std::optional<float> speed;
  std::optional<float> startAfter;
};

struct WorkerSet {
  Pose pose;
  std::vector<glm::vec3> points;  // in the set's space
  std::optional<bool> loop;
  std::optional<float> speed;  // units per frame
};

struct CutInSet {
  Volume volume;
  std::optional<Pose> camera;  // in the set's space
  std::optional<bool> flash;
};

struct WorldSets {
  std::vector<glm::vec3> coins;  // on the map
  std::vector<HealthKitSet> healthKits;
  std::vector<WaterSet> water;
  std::vector<LandslideSet> landslides;
  std::vector<RampSet> ramps;
  std::vector<SwitchCarSet> switchCars;
  std::vector<BallsSet> balls;
  std::vector<BirdFlockSet> birdFlocks;
  std::vector<GlidingBirdsSet> glidingBirds;
  std::vector<DeerSet> deer;
  std::vector<SceneryCarSet> sceneryCars;
  std::vector<WorkerSet> workers;
  std::vector<CutInSet> cutIns;
};

// The keys readWorldSets reads, for the caller's list of known fields.
extern const std::array<std::string_view, 13> kWorldSetKeys;

// The sets under f's keys (each optional). vehicles is the number of catalogue vehicles,
// which a switch car's vehicle index must stay below.
WorldSets readWorldSets(const JsonFields& f, std::size_t vehicles);

}  // namespace game::content
