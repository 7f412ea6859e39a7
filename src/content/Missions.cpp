#include "content/Missions.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "content/DogKinds.h"
#include "content/JsonFields.h"
#include "platform/device/embedded_files.h"
#include "state/MConstants.h"

namespace game::content {
namespace {

constexpr float kMaxMissionSeconds = 3600.0f;
constexpr float kMaxVolumeSize = 100.0f;
constexpr int kMaxTolerance = 100;
constexpr int kMaxLaps = 20;
// How high above the ground a marker or volume may sit.
constexpr float kMaxHeight = 50.0f;
constexpr int kMaxRoutePoints = 100;
constexpr float kMaxOpponentSpeed = 200.0f;  // km/h, the cap the rank raise stops at too

struct KindName {
  MissionKind kind;
  std::string_view name;
};
constexpr std::array<KindName, 5> kKinds{{{MissionKind::Run, "run"},
                                          {MissionKind::Dog, "dog"},
                                          {MissionKind::PickUp, "pickup"},
                                          {MissionKind::Laps, "laps"},
                                          {MissionKind::Survival, "survival"}}};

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
  f.fail("kind", "'" + name + "' is not one of " + joined(names));
}

GOODS_TYPES readCargoKind(const JsonFields& f) {
  const std::string name = f.text("kind");
  for (std::size_t i = 0; i < kDogKindNames.size(); ++i) {
    if (kDogKindNames[i] == name) return static_cast<GOODS_TYPES>(i);
  }
  f.fail("kind", "'" + name + "' is not a dog kind (" + joined(kDogKindNames) + ")");
}

// list is the value of key (or of one of its elements, key then naming it).
glm::vec3 readVector(const JsonFields& f, std::string_view key, const nlohmann::json& list,
                     float min, float max) {
  if (!list.is_array() || list.size() != 3) f.fail(key, "expected three numbers [x, y, z]");
  glm::vec3 v;
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& n = list[static_cast<std::size_t>(i)];
    if (!n.is_number()) f.fail(key, "expected three numbers [x, y, z]");
    double value = n.get<double>();
    if (!std::isfinite(value) || value < min || value > max) {
      f.fail(key, "[" + std::to_string(i) + "] " + std::to_string(value) + " is outside " +
                      std::to_string(min) + " to " + std::to_string(max));
    }
    v[i] = static_cast<float>(value);
  }
  return v;
}

glm::vec3 readVector(const JsonFields& f, std::string_view key, float min, float max) {
  return readVector(f, key, f.array(key), min, max);
}

void checkHeight(const JsonFields& f, const std::string& key, float y) {
  if (y < 0.0f || y > kMaxHeight) {
    f.fail(key, "[1] " + std::to_string(y) + " is outside 0 to " + std::to_string(kMaxHeight));
  }
}

// A place on the map: "at" [x, height above the ground, z] and a heading in degrees.
Pose readPlace(const JsonFields& f) {
  glm::vec3 at = readVector(f, "at", -Missions::kMapHalfSize, Missions::kMapHalfSize);
  checkHeight(f, "at", at.y);
  return Pose{.position = at, .euler = {0.0f, f.number("heading", -360.0f, 360.0f), 0.0f}};
}

Pose readPose(const JsonFields& f) {
  f.onlyKeys({"at", "heading"});
  return readPlace(f);
}

Volume readVolume(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "size"});
  Volume volume;
  volume.pose = readPlace(f);
  if (f.has("size")) volume.size = readVector(f, "size", 0.5f, kMaxVolumeSize);
  return volume;
}

RoutePoint readRoutePoint(const JsonFields& f) {
  f.onlyKeys({"at", "heading", "size", "revive"});
  RoutePoint point;
  point.volume.pose = readPlace(f);
  if (f.has("size")) point.volume.size = readVector(f, "size", 0.5f, kMaxVolumeSize);
  point.revive = readPose(f.object("revive"));
  return point;
}

std::vector<RoutePoint> readRoutePoints(const JsonFields& f, std::string_view key) {
  std::vector<RoutePoint> points;
  if (!f.has(key)) return points;
  for (std::size_t i = 0; i < f.array(key).size(); ++i) {
    points.push_back(readRoutePoint(f.element(key, i)));
  }
  return points;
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
  if (f.has("size")) zone.volume.size = readVector(f, "size", 0.5f, kMaxVolumeSize);
  zone.speed = f.number("speed", 1.0f, kMaxOpponentSpeed);
  return zone;
}

std::vector<glm::vec3> readOpponentRoute(const JsonFields& f) {
  const nlohmann::json& list = f.array("route");
  if (list.size() < 2 || list.size() > static_cast<std::size_t>(kMaxRoutePoints)) {
    f.fail("route", "needs 2 to " + std::to_string(kMaxRoutePoints) + " points, has " +
                        std::to_string(list.size()));
  }
  std::vector<glm::vec3> route;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string key = "route[" + std::to_string(i) + "]";
    glm::vec3 point = readVector(f, key, list[i], -Missions::kMapHalfSize, Missions::kMapHalfSize);
    checkHeight(f, key, point.y);
    route.push_back(point);
  }
  return route;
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
  if (count > static_cast<std::size_t>(Missions::kMaxOpponents)) {
    f.fail("opponents", "at most " + std::to_string(Missions::kMaxOpponents) +
                            " opponents race a mission, has " + std::to_string(count));
  }
  for (std::size_t i = 0; i < count; ++i)
    opponents.push_back(readOpponent(f.element("opponents", i)));
  return opponents;
}

// What a kind needs and what it must not have.
void checkKind(const JsonFields& f, const Mission& m) {
  const bool laps = m.kind == MissionKind::Laps;
  if (m.kind == MissionKind::Dog && !m.dogStart) f.fail("dogStart", "a dog mission needs one");
  if (m.kind != MissionKind::Dog && m.dogStart) f.fail("dogStart", "only a dog mission has one");
  if (laps && !m.laps) f.fail("laps", "a lap mission needs its lap line and arming trigger");
  if (!laps && m.laps) f.fail("laps", "only a lap mission has laps");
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
  if (m.storyCamera.has_value() != !m.briefing.empty()) {
    f.fail(m.storyCamera ? "briefing" : "storyCamera",
           "the briefing text and its story camera come together");
  }
}

// Level n is played in the environment MConstants::GetEnv gives for it.
int environmentOf(int level) {
  const int saved = MConstants::CurrentLevelNumber;
  MConstants::CurrentLevelNumber = level;
  const int env = MConstants::GetEnv() + 1;
  MConstants::CurrentLevelNumber = saved;
  return env;
}

Mission readMission(const JsonFields& f, int level, std::size_t vehicles) {
  f.onlyKeys({"level", "environment", "kind", "time", "timed", "cargo", "vehicle", "dog", "start",
              "dogStart", "storyCamera", "briefing", "checkpoints", "pickPoints", "finish", "laps",
              "opponents"});
  Mission m;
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
  m.vehicle = f.integer("vehicle", 0, static_cast<int>(vehicles) - 1);
  m.dog = f.integer("dog", 0, Missions::kDogs - 1);
  m.start = readPose(f.object("start"));
  if (f.has("dogStart")) m.dogStart = readPose(f.object("dogStart"));
  if (f.has("storyCamera")) m.storyCamera = readPose(f.object("storyCamera"));
  if (f.has("briefing")) m.briefing = f.text("briefing");
  m.checkpoints = readRoutePoints(f, "checkpoints");
  m.pickPoints = readRoutePoints(f, "pickPoints");
  if (f.has("finish")) m.finish = readRoutePoint(f.object("finish"));
  if (f.has("laps")) m.laps = readLaps(f.object("laps"));
  m.opponents = readOpponents(f);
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
  if (vehicles == 0) root.fail("missions", "no vehicles to drive them with");
  Missions missions;
  for (std::size_t i = 0; i < count; ++i) {
    missions.missions.push_back(
        readMission(root.element("missions", i), static_cast<int>(i) + 1, vehicles));
  }
  return missions;
}

Missions Missions::embedded(std::size_t vehicles) {
  return parse(engine::embeddedFile("missions.json"), "data/missions.json", vehicles);
}

const Mission* Missions::level(int number) const {
  if (number < 1 || static_cast<std::size_t>(number) > missions.size()) return nullptr;
  return &missions[static_cast<std::size_t>(number) - 1];
}

std::vector<const Mission*> Missions::inEnvironment(int environment) const {
  std::vector<const Mission*> found;
  for (const Mission& mission : missions) {
    if (mission.environment == environment) found.push_back(&mission);
  }
  return found;
}

}  // namespace game::content
