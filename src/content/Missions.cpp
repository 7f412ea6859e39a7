/*
 * Reads the mission list from JSON, checks it against the rules of the game and answers look-ups
 * on it. parse takes the missions in file order and hands each to readMission, which refuses
 * unknown fields, reads the parts through small readers and ends with checkKind, where the fields
 * are judged together. The first problem throws DataError, so no half-read list gets out. embedded
 * does the same for the built-in files and adds the free-driving areas. Since a mission's place in
 * the list is its level number less one, level can index directly.
 */
#include "content/Missions.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "content/DogKinds.h"
#include "content/JsonFields.h"
#include "content/MissionFields.h"
#include "platform/device/embedded_files.h"
#include "state/MConstants.h"

namespace game::content {
namespace {

constexpr float kMaxMissionSeconds = 3600.0f;
constexpr float kMaxVolumeSize = 100.0f;
constexpr int kMaxTolerance = 100;
constexpr int kMaxLaps = 20;
constexpr int kMaxRoutePoints = 100;
constexpr std::size_t kMaxIntroCameras = 8;
// The crane swings its load over this far round itself; the vehicle starts outside it.
constexpr float kCraneClearance = 12.0f;
constexpr float kMaxOpponentSpeed = 200.0f;  // km/h, the cap the rank raise stops at too

struct KindName {
  MissionKind kind;
  std::string_view name;
};
// Serves both ways: readKind goes from name to kind, kindName from kind to name. A kind added to
// the enum needs a row here, or files cannot name it and kindName gives a question mark.
constexpr std::array<KindName, 6> kKinds{{{MissionKind::Run, "run"},
                                          {MissionKind::Dog, "dog"},
                                          {MissionKind::PickUp, "pickup"},
                                          {MissionKind::Laps, "laps"},
                                          {MissionKind::Survival, "survival"},
                                          {MissionKind::Crane, "crane"}}};

std::string joined(auto names) {
  std::string out;
  for (std::string_view name : names) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

MissionKind readKind(const JsonFields& f) {
  const std::string name = f.text("kind");
  for (const KindName& k : kKinds) {
    if (k.name == name) return k.kind;
  }
  std::vector<std::string_view> names;
  for (const KindName& k : kKinds) names.push_back(k.name);
  // fail never returns, so the function needs no return after it.
  f.fail("kind", "'" + name + "' is not one of " + joined(names));
}

GOODS_TYPES readCargoKind(const JsonFields& f) {
  const std::string name = f.text("kind");
  for (std::size_t i = 0; i < kDogKindNames.size(); ++i) {
    // The position in the table is the enum value: the third name, at index 2, becomes GOODS_TYPES
    // 2. Reordering the table would change the cargo of existing files.
    if (kDogKindNames[i] == name) return static_cast<GOODS_TYPES>(i);
  }
  f.fail("kind", "'" + name + "' is not a dog kind (" + joined(kDogKindNames) + ")");
}

LapCourse readLaps(const JsonFields& f) {
  f.onlyKeys({"laps", "line", "arming"});
  LapCourse course;
  course.laps = f.integer("laps", 1, kMaxLaps);
  course.line = readVolume(f.object("line"));
  course.arming = readVolume(f.object("arming"));
  return course;
}

OpponentBrakeZone readBrakeZone(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "size", "speed"});
  OpponentBrakeZone zone;
  zone.volume.pose = readPlace(f);
  // Without size the zone keeps Volume's default of 12 by 5 by 3.
  if (f.has("size")) zone.volume.size = readVector(f, "size", 0.5f, kMaxVolumeSize);
  zone.speed = f.number("speed", 1.0f, kMaxOpponentSpeed);
  return zone;
}

std::vector<glm::vec3> readOpponentRoute(const JsonFields& f) {
  return readPoints(f, "route", Space::Map, 2, kMaxRoutePoints);
}

Opponent readOpponent(const JsonFields& f) {
  f.onlyKeys({"start", "route", "topSpeed", "brakeZones"});
  Opponent opponent;
  opponent.start = readPose(f.object("start"));
  opponent.route = readOpponentRoute(f);
  if (f.has("topSpeed")) {
    opponent.topSpeed = f.number("topSpeed", 1.0f, kMaxOpponentSpeed);
  }
  if (f.has("brakeZones")) {
    for (std::size_t i = 0; i < f.array("brakeZones").size(); ++i) {
      opponent.brakeZones.push_back(readBrakeZone(f.element("brakeZones", i)));
    }
  }
  return opponent;
}

std::vector<Opponent> readOpponents(const JsonFields& f) {
  std::vector<Opponent> opponents;
  if (!f.has("opponents")) return opponents;
  const std::size_t count = f.array("opponents").size();
  // The count is checked before the entries are read, so a list too long is reported as such, not
  // by a fault inside one entry.
  if (count > static_cast<std::size_t>(Missions::kMaxOpponents)) {
    f.fail("opponents", "at most " + std::to_string(Missions::kMaxOpponents) +
                            " opponents race a mission, has " + std::to_string(count));
  }
  for (std::size_t i = 0; i < count; ++i)
    opponents.push_back(readOpponent(f.element("opponents", i)));
  return opponents;
}

CraneSet::Type readCraneType(const JsonFields& f) {
  const std::string name = f.text("type");
  if (name == "clip") return CraneSet::Type::Clip;
  if (name == "working") return CraneSet::Type::Working;
  f.fail("type", "'" + name + "' is not one of clip, working");
}

CraneSet readCrane(const JsonFields& f) {
  f.onlyKeys({"type", "at", "heading", "use", "cameras"});
  CraneSet crane;
  crane.type = readCraneType(f);
  crane.place = readPlace(f);
  const nlohmann::json& use = f.array("use");
  // The size is checked first, as the loop below indexes the three flags directly.
  if (use.size() != 3) f.fail("use", "expected three flags, one per cut-scene camera");
  for (std::size_t i = 0; i < 3; ++i) {
    if (!use[i].is_boolean()) f.fail("use", "expected three flags, one per cut-scene camera");
    crane.use[i] = use[i].get<bool>();
  }
  if (!crane.use[0] && !crane.use[1] && !crane.use[2]) {
    f.fail("use", "no camera would look on while the vehicle camera is off");
  }
  if (f.has("cameras")) {
    if (f.array("cameras").size() != 3) f.fail("cameras", "expected the three cut-scene cameras");
    // The three are filled in a local array and stored in one go, so crane.cameras holds a full
    // set or nothing.
    std::array<Pose, 3> cameras;
    for (std::size_t i = 0; i < 3; ++i)
      cameras[i] = readCamera(f.element("cameras", i), Space::Set);
    crane.cameras = cameras;
  }
  return crane;
}

std::vector<Pose> readIntroCameras(const JsonFields& f) {
  std::vector<Pose> cameras;
  const std::size_t count = listSize(f, "introCameras", kMaxIntroCameras);
  for (std::size_t i = 0; i < count; ++i)
    cameras.push_back(readCamera(f.element("introCameras", i), Space::Map));
  return cameras;
}

// What a kind needs and what it must not have.
void checkKind(const JsonFields& f, const Mission& m) {
  const bool laps = m.kind == MissionKind::Laps;
  const bool crane = m.kind == MissionKind::Crane;
  // These two tests work as a pair: the kind must have its field, and other kinds must not, so a
  // field left over from a changed kind is refused. dogStart and laps are checked the same way.
  if (crane && !m.crane) f.fail("crane", "a crane mission needs its crane");
  if (!crane && m.crane) f.fail("crane", "only a crane mission has a crane");
  // Measured flat, on x and z, so height makes no difference. A crane at x 0, z 0 and a start at x
  // 6, z 8 are 10 m apart and refused; exactly 12 passes.
  if (m.crane &&
      glm::distance(glm::vec2(m.crane->place.position.x, m.crane->place.position.z),
                    glm::vec2(m.start.position.x, m.start.position.z)) < kCraneClearance) {
    f.fail("crane", "stands within " + std::to_string(kCraneClearance) +
                        " m of the start, where the vehicle is spawned");
  }
  if (!laps && m.finishGate) f.fail("finishGate", "only a lap mission has a lap line to guard");
  if (m.kind == MissionKind::Dog && !m.dogStart) f.fail("dogStart", "a dog mission needs one");
  if (m.kind != MissionKind::Dog && m.dogStart) f.fail("dogStart", "only a dog mission has one");
  if (laps && !m.laps) f.fail("laps", "a lap mission needs its lap line and arming trigger");
  if (!laps && m.laps) f.fail("laps", "only a lap mission has laps");
  // finish is forbidden for laps and required for the rest, so drivingLine gets its end from one
  // or the other.
  if (laps && m.finish) f.fail("finish", "a lap mission ends at its lap line");
  if (!laps && !m.finish) f.fail("finish", "missing");
  if (laps && m.pickPoints.size() < 2) {
    f.fail("pickPoints", "a lap mission's course needs at least two pick points");
  }
  if (m.kind == MissionKind::PickUp && m.pickPoints.empty()) {
    f.fail("pickPoints", "a pick-up mission needs at least one pick point");
  }
  if (m.kind == MissionKind::Survival && !m.timed) {
    f.fail("timed", "a survival mission is won by outlasting its clock, so it is timed");
  }
  // Compares two yes-or-no facts: story camera present, briefing not empty. If they differ, the
  // missing one is named, so a camera with no text blames briefing. An empty briefing string
  // counts as none.
  if (m.storyCamera.has_value() != !m.briefing.empty()) {
    f.fail(m.storyCamera ? "briefing" : "storyCamera",
           "the briefing text and its story camera come together");
  }
}

// Level n is played in the environment MConstants::GetEnv gives for it.
int environmentOf(int level) {
  // GetEnv takes the level from this global, so it is set for the call and put back afterwards;
  // otherwise loading missions would change the current level.
  const int saved = MConstants::CurrentLevelNumber;
  MConstants::CurrentLevelNumber = level;
  // GetEnv counts from 0, the mission file from 1.
  const int env = MConstants::GetEnv() + 1;
  MConstants::CurrentLevelNumber = saved;
  return env;
}

Mission readMission(const JsonFields& f, int level, std::size_t vehicles) {
  std::vector<std::string_view> keys{"level",       "environment", "kind",        "time",
                                     "timed",       "cargo",       "vehicle",     "dog",
                                     "start",       "dogStart",    "storyCamera", "briefing",
                                     "checkpoints", "pickPoints",  "finish",      "laps",
                                     "opponents",   "crane",       "finishGate",  "introCameras"};
  // World set fields sit directly in the mission object, so their keys join the known ones;
  // without them onlyKeys would refuse those fields.
  keys.insert(keys.end(), kWorldSetKeys.begin(), kWorldSetKeys.end());
  f.onlyKeys(keys);
  Mission m;
  // Lowest and highest are both level, so the number must match the entry's place: the third entry
  // must say 3.
  m.level = f.integer("level", level, level);
  m.environment = f.integer("environment", 1, 3);
  if (m.environment != environmentOf(level)) {
    f.fail("environment", "level " + std::to_string(level) + " is played in environment " +
                              std::to_string(environmentOf(level)));
  }
  m.kind = readKind(f);
  m.time = f.number("time", 1.0f, kMaxMissionSeconds);
  m.timed = f.boolean("timed");
  JsonFields cargo = f.object("cargo");
  cargo.onlyKeys({"kind", "tolerance"});
  m.cargo = readCargoKind(cargo);
  m.tolerance = cargo.integer("tolerance", 0, kMaxTolerance);
  // A number counted from 0, below the vehicle count: with 5 vehicles 4 is the highest.
  m.vehicle = f.integer("vehicle", 0, static_cast<int>(vehicles) - 1);
  m.dog = f.integer("dog", 0, Missions::kDogs - 1);
  m.start = readPose(f.object("start"));
  if (f.has("dogStart")) m.dogStart = readPose(f.object("dogStart"));
  if (f.has("storyCamera")) m.storyCamera = readCamera(f.object("storyCamera"), Space::Map);
  if (f.has("briefing")) m.briefing = f.text("briefing");
  m.checkpoints = readRoutePoints(f, "checkpoints");
  m.pickPoints = readRoutePoints(f, "pickPoints");
  // Not required here because lap missions have none; checkKind insists on it for the others.
  if (f.has("finish")) m.finish = readRoutePoint(f.object("finish"));
  if (f.has("laps")) m.laps = readLaps(f.object("laps"));
  m.opponents = readOpponents(f);
  if (f.has("crane")) m.crane = readCrane(f.object("crane"));
  if (f.has("finishGate")) m.finishGate = f.boolean("finishGate");
  m.introCameras = readIntroCameras(f);
  m.sets = readWorldSets(f, vehicles);
  // Last, because it weighs fields against each other and needs them read.
  checkKind(f, m);
  return m;
}

}  // namespace

std::string_view kindName(MissionKind kind) {
  for (const KindName& k : kKinds) {
    if (k.kind == kind) return k.name;
  }
  return "?";
}

// Checkpoints come first, then the finish, or for laps the pick points and the lap line once per
// lap. With 2 checkpoints, 4 pick points and 3 laps that is 2 + 3 * (4 + 1) = 17 points. Pick
// points of other kinds are left out.
std::vector<glm::vec3> Mission::drivingLine() const {
  std::vector<glm::vec3> line;
  for (const RoutePoint& point : checkpoints) line.push_back(point.volume.pose.position);
  if (finish) line.push_back(finish->volume.pose.position);
  if (laps) {
    for (int lap = 0; lap < laps->laps; ++lap) {
      for (const RoutePoint& point : pickPoints) line.push_back(point.volume.pose.position);
      line.push_back(laps->line.pose.position);
    }
  }
  return line;
}

Missions Missions::parse(std::string_view json, const std::string& file, std::size_t vehicles) {
  nlohmann::json document = parseJson(json, file);
  JsonFields root(file, document);
  root.onlyKeys({"missions"});
  const std::size_t count = root.array("missions").size();
  const auto max = static_cast<std::size_t>(MConstants::MAX_LEVELS);
  if (count == 0 || count > max) {
    root.fail("missions",
              "needs 1 to " + std::to_string(max) + " missions, has " + std::to_string(count));
  }
  // Must come before readMission, which takes vehicles - 1 as its upper bound.
  if (vehicles == 0) root.fail("missions", "no vehicles to drive them with");
  Missions missions;
  for (std::size_t i = 0; i < count; ++i) {
    missions.missions.push_back(
        readMission(root.element("missions", i), static_cast<int>(i) + 1, vehicles));
  }
  return missions;
}

Missions Missions::embedded(std::size_t vehicles) {
  Missions missions = parse(engine::embeddedFile("missions.json"), "data/missions.json", vehicles);
  missions.free =
      parseFreeDriving(engine::embeddedFile("freemode.json"), "data/freemode.json", vehicles);
  return missions;
}

const Mission* Missions::level(int number) const {
  // Levels outside 1 to the list's size give null. The lower test comes first, so the cast never
  // sees a negative number.
  if (number < 1 || static_cast<std::size_t>(number) > missions.size()) return nullptr;
  return &missions[static_cast<std::size_t>(number) - 1];
}

const FreeDriving* Missions::freeIn(int environment) const {
  // parseFreeDriving allows one area per environment, so the first match is the only one.
  for (const FreeDriving& area : free) {
    if (area.environment == environment) return &area;
  }
  return nullptr;
}

// The pointers lead into missions, so they last only while that list is neither changed nor
// destroyed.
std::vector<const Mission*> Missions::inEnvironment(int environment) const {
  std::vector<const Mission*> found;
  for (const Mission& mission : missions) {
    if (mission.environment == environment) found.push_back(&mission);
  }
  return found;
}

}  // namespace game::content
