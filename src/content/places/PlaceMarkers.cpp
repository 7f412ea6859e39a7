/*
 * Turns mission and free-driving data into a flat list of markers, each with a field name, a map
 * position, a footprint and a heading. Route points are copied straight from their poses, while
 * world sets go through SetParts, which turns parts given in a set's own space into map positions
 * and appends them to the caller's vector. Where a set leaves a value out, the default of its
 * definition stands in. The last functions build the free-driving round and the straight spurs
 * that lead from the starts onto it.
 */
#include "content/places/PlaceMarkers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/world/Animals.h"
#include "content/world/Cranes.h"
#include "content/world/CutIns.h"
#include "content/world/Hazards.h"
#include "content/world/Ramps.h"
#include "content/world/Scenery.h"
#include "content/world/Switches.h"

namespace game::content {
namespace {

constexpr glm::vec2 kCar{2.5f, 5.0f};
constexpr glm::vec2 kSmall{1.0f, 1.0f};         // a camera, a bird, a walker
constexpr glm::vec2 kCraneYard{16.0f, 16.0f};   // the crane, its crate and display car
constexpr glm::vec2 kRampLanding{6.0f, 20.0f};  // beyond the deck, where a jump comes down
constexpr float kPathStep = 3.0f;               // metres between a path's markers
constexpr float kStartLane = 25.0f;             // clear ahead of a free-driving start
constexpr float kSpurReach = 150.0f;            // the longest way from a start onto the round

std::string indexed(const std::string& key, std::size_t i) {
  return key + "[" + std::to_string(i) + "]";
}

// Collects the markers of one level's (or one block's) sets under a field prefix.
class SetParts {
 public:
  SetParts(std::string at, std::vector<Marker>& out) : at_(std::move(at)), out_(out) {}

  // A part at local in the space of a set standing at set (turned about up only).
  Marker& part(const std::string& field, const Pose& set, glm::vec3 local, glm::vec2 footprint,
               float heading = 0.0f) {
    const glm::vec3 flat = set.position + set.rotation() * glm::vec3(local.x, 0.0f, local.z);
    return out_.emplace_back(Marker{.field = at_ + field,
                                    .position = {flat.x, local.y, flat.z},
                                    .footprint = footprint,
                                    .heading = set.euler.y + heading,
                                    .kind = MarkerKind::Part});
  }
  void trigger(const std::string& field, const Pose& set, const TriggerDef& def) {
    part(field, set, def.pose.position, {def.size.x, def.size.z}, def.pose.euler.y);
  }
  // A marker every few metres along the path, each named after the point it walks to.
  void path(const std::string& field, const Pose& set, const std::vector<glm::vec3>& points,
            glm::vec2 footprint) {
    // A single point has no leg to walk, so it gets one marker of its own; an empty list gives
    // none.
    if (points.size() == 1) part(indexed(field, 0), set, points[0], footprint);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const glm::vec3 a = points[i];
      const glm::vec3 b = points[i + 1];
      const glm::vec2 run{b.x - a.x, b.z - a.z};
      // Degrees from +z towards +x: a leg along +z gives 0, one along +x gives 90.
      const float heading = glm::degrees(std::atan2(run.x, run.y));
      // Rounding up keeps the spacing at or below kPathStep: a 7 m leg gets 3 steps of about 2.33
      // m. The minimum of 1 avoids dividing by zero when two points coincide on the ground.
      const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(run) / kPathStep)));
      // Later legs skip step 0, since the leg before already put a marker on the shared point. The
      // very first marker therefore carries the name of point 1.
      for (int s = i == 0 ? 0 : 1; s <= steps; ++s) {
        part(indexed(field, i + 1), set, glm::mix(a, b, static_cast<float>(s) / steps), footprint,
             heading);
      }
    }
  }
  void volume(const std::string& field, const Volume& v) {
    // The zero offset leaves the marker at the volume's centre, and the height is repeated because
    // part ignores the pose's y.
    part(field, v.pose, {0, v.pose.position.y, 0}, {v.size.x, v.size.z});
  }
  void point(const std::string& field, glm::vec3 at, glm::vec2 footprint) {
    part(field, {.position = at}, {0, at.y, 0}, footprint);
  }

  void add(const WorldSets& sets);
  void add(const CraneSet& crane);

 private:
  template <class T, class Fn>
  void each(const std::string& key, const std::vector<T>& list, Fn fn) {
    for (std::size_t i = 0; i < list.size(); ++i) fn(indexed(key, i), list[i]);
  }
  void hazards(const WorldSets& sets);
  void switches(const WorldSets& sets);
  void animals(const WorldSets& sets);
  void movers(const WorldSets& sets);

  std::string at_;
  std::vector<Marker>& out_;
};

void SetParts::hazards(const WorldSets& sets) {
  each("water", sets.water, [&](const std::string& f, const WaterSet& s) {
    const glm::vec3 size = s.size.value_or(WaterDef{}.size);
    // The pose's own height is handed over as local.y, or the marker would end up at height 0.
    part(f, s.pose, {0, s.pose.position.y, 0}, {size.x, size.z});
  });
  each("landslides", sets.landslides, [&](const std::string& f, const LandslideSet& s) {
    const LandslideDef def;
    trigger(f, s.pose, def.trigger);
    part(f + ".block", s.pose, def.block.position, {def.blockSize.x, def.blockSize.z});
    // The rocks' heights are replaced by 0, so the markers lie on the ground below them.
    for (glm::vec3 rock : def.rocks) part(f + ".rocks", s.pose, {rock.x, 0, rock.z}, {2, 2});
    if (s.camera.value_or(def.CameraShow)) part(f + ".camera", s.pose, def.camera.position, kSmall);
  });
  each("ramps", sets.ramps, [&](const std::string& f, const RampSet& s) {
    const RampDef def;
    // The set's pose is at the near end of the deck, so the centre lies half a length ahead. A
    // deck 8 m long covers 0 to 8, and its landing covers 8 to 28 with its centre at 18.
    part(f, s.pose, {0, 0, 0.5f * def.deckSize.z}, {def.deckSize.x, def.deckSize.z});
    part(f + ".landing", s.pose, {0, 0, def.deckSize.z + 0.5f * kRampLanding.y}, kRampLanding)
        .kind = MarkerKind::Room;
    part(f + ".camera", s.pose, s.camera.value_or(def.camera).position, kSmall);
  });
}

void SetParts::switches(const WorldSets& sets) {
  each("switchCars", sets.switchCars, [&](const std::string& f, const SwitchCarSet& s) {
    const SwitchCarDef def;
    trigger(f, s.pose, def.trigger);
    // The car's pose is in the set's space, so its heading is added to the set's by part.
    const Pose car = s.car.value_or(def.car);
    part(f + ".car", s.pose, car.position, kCar, car.euler.y);
  });
  each("balls", sets.balls, [&](const std::string& f, const BallsSet& s) {
    const BallsDef def;
    trigger(f, s.pose, def.release);
    const glm::vec2 ball(2.0f * def.radius);
    // An empty list in the set means the default balls, not no balls; the birds below follow the
    // same rule.
    for (glm::vec3 b : s.balls.empty() ? def.balls : s.balls) part(f + ".balls", s.pose, b, ball);
  });
}

void SetParts::animals(const WorldSets& sets) {
  each("birdFlocks", sets.birdFlocks, [&](const std::string& f, const BirdFlockSet& s) {
    const BirdFlockDef def;
    trigger(f, s.pose, def.trigger);
    for (glm::vec3 b : s.birds.empty() ? def.birds : s.birds) part(f + ".birds", s.pose, b, kSmall);
  });
  // Gliding birds fly high above; only their trigger is on the ground.
  each("glidingBirds", sets.glidingBirds, [&](const std::string& f, const GlidingBirdsSet& s) {
    trigger(f, s.pose, GlidingBirdsDef{}.trigger);
  });
  each("deer", sets.deer, [&](const std::string& f, const DeerSet& s) {
    trigger(f, s.pose, DeerDef{}.trigger);
    for (std::size_t r = 0; r < s.runs.size(); ++r) {
      // Each run gets its own index in the field name, such as deer[0].runs[1].path[2].
      path(f + indexed(".runs", r) + ".path", s.pose, s.runs[r].path, {1.5f, 1.5f});
    }
  });
}

void SetParts::movers(const WorldSets& sets) {
  each("sceneryCars", sets.sceneryCars, [&](const std::string& f, const SceneryCarSet& s) {
    const glm::vec3 size = SceneryCarDef{}.size;
    // The target is given in the set's space, so the path starts at the local origin, where the
    // car stands.
    path(f + ".target", s.pose, {{0, 0, 0}, s.target}, {size.x, size.z});
  });
  each("workers", sets.workers, [&](const std::string& f, const WorkerSet& s) {
    const std::vector<glm::vec3>& points = s.points.empty() ? WorkerDef{}.points : s.points;
    path(f + ".points", s.pose, points, kSmall);
    // A looping walker also needs the leg from the last point back to the first. With two points
    // that leg would retrace the one already marked.
    if (s.loop.value_or(WorkerDef{}.returable) && points.size() > 2) {
      path(f + ".points", s.pose, {points.back(), points.front()}, kSmall);
    }
  });
  each("cutIns", sets.cutIns, [&](const std::string& f, const CutInSet& s) {
    volume(f, s.volume);
    // The camera is placed relative to the volume's pose.
    part(f + ".camera", s.volume.pose, s.camera.value_or(CutInDef{}.camera).position, kSmall);
  });
}

// Coins and health kits are map points without a pose of their own; the other sets are expanded by
// the four helpers. Markers are appended in this fixed order.
void SetParts::add(const WorldSets& sets) {
  each("coins", sets.coins, [&](const std::string& f, glm::vec3 at) {
    point(f, at, {1.6f, 1.6f});
  });
  each("healthKits", sets.healthKits, [&](const std::string& f, const HealthKitSet& s) {
    point(f, s.at, {1.4f, 1.4f});
  });
  hazards(sets);
  switches(sets);
  animals(sets);
  movers(sets);
}

void SetParts::add(const CraneSet& crane) {
  // The vehicle is let go in the yard and driven off from there: a start of its own.
  part("crane", crane.place, {0, crane.place.position.y, 0}, kCraneYard).kind = MarkerKind::Reached;
  const std::array<Pose, 3>& cameras = crane.cameras ? *crane.cameras : kCraneCameras;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    // Cameras switched off in use take no room, but the others keep their index in the field name.
    if (crane.use[i]) part(indexed("crane.cameras", i), crane.place, cameras[i].position, kSmall);
  }
}

// How far along the ray from `from` towards `ahead` (a unit vector) it meets segment a-b.
std::optional<float> rayMeets(glm::vec2 from, glm::vec2 ahead, glm::vec2 a, glm::vec2 b) {
  auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
  const glm::vec2 side = b - a;
  const float denom = cross(ahead, side);
  if (std::abs(denom) < 1e-6f) return std::nullopt;
  const float t = cross(a - from, side) / denom;
  const float u = cross(a - from, ahead) / denom;
  if (t <= 0.0f || u < 0.0f || u > 1.0f) return std::nullopt;
  return t;
}

// Adds two markers per point, the volume and the car-sized place to revive at, both left at the
// default kind Reached.
void routePoints(const std::string& key, const std::vector<RoutePoint>& list,
                 std::vector<Marker>& out) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Volume& v = list[i].volume;
    out.push_back({indexed(key, i), v.pose.position, {v.size.x, v.size.z}, v.pose.euler.y});
    out.push_back(
        {indexed(key, i) + ".revive", list[i].revive.position, kCar, list[i].revive.euler.y});
  }
}

}  // namespace

std::vector<Marker> missionMarkers(const Mission& m) {
  // Levels count from 1 and the list from 0, so level 1 is named missions[0].
  const std::string at = indexed("missions", m.level - 1) + ".";
  std::vector<Marker> out{{at + "start", m.start.position, kCar, m.start.euler.y}};
  if (m.dogStart) out.push_back({at + "dogStart", m.dogStart->position, {1, 1}, 0});
  auto volume = [&](const std::string& field, const Volume& v) {
    out.push_back({field, v.pose.position, {v.size.x, v.size.z}, v.pose.euler.y});
  };
  routePoints(at + "checkpoints", m.checkpoints, out);
  routePoints(at + "pickPoints", m.pickPoints, out);
  if (m.finish) {
    volume(at + "finish", m.finish->volume);
    out.push_back(
        {at + "finish.revive", m.finish->revive.position, kCar, m.finish->revive.euler.y});
  }
  if (m.laps) {
    volume(at + "laps.line", m.laps->line);
    volume(at + "laps.arming", m.laps->arming);
  }
  return out;
}

std::vector<Marker> worldSetMarkers(const Mission& m) {
  std::vector<Marker> out;
  // parts keeps a reference to out, so out has to be declared first and fills up as add is called.
  SetParts parts(indexed("missions", m.level - 1) + ".", out);
  parts.add(m.sets);
  if (m.crane) parts.add(*m.crane);
  return out;
}

std::vector<Marker> freeDrivingMarkers(const FreeDriving& free, std::size_t entry) {
  const std::string at = indexed("environments", entry) + ".";
  std::vector<Marker> out;
  routePoints(at + "checkpoints", free.checkpoints, out);
  for (std::size_t i = 0; i < free.switches.size(); ++i) {
    const Volume& v = free.switches[i].volume;
    out.push_back(
        {indexed(at + "blockSwitches", i), v.pose.position, {v.size.x, v.size.z}, v.pose.euler.y});
  }
  // The coins are wrapped in an otherwise default set so that they go through the same code, with
  // the same footprint, as a mission's coins.
  WorldSets coins;
  coins.coins = free.coins;
  SetParts(at, out).add(coins);
  for (std::size_t i = 0; i < free.blocks.size(); ++i) {
    // Each block gets its own prefix, such as environments[0].blocks[1]., so equal sets in
    // different blocks stay apart by name.
    SetParts(indexed(at + "blocks", i) + ".", out).add(free.blocks[i].sets);
  }
  return out;
}

std::vector<Marker> freeStartMarkers() {
  std::vector<Marker> out;
  for (std::size_t i = 0; i < kFreeStarts.size(); ++i) {
    const Pose& start = kFreeStarts[i];
    const std::string field = indexed("free start", i);
    out.push_back({field, start.position, kCar, start.euler.y});
    // Centred 12.5 m ahead of the start, the lane reaches from the start itself to 25 m in front
    // of it.
    SetParts(field, out).part(".lane", start, {0, 0, 0.5f * kStartLane}, {4.0f, kStartLane}).kind =
        MarkerKind::Room;
  }
  return out;
}

std::vector<glm::vec3> freeDrivingRound(const FreeDriving& free) {
  std::vector<glm::vec3> round = free.drivingLine();
  // Two points or fewer are left open, since closing two would only run the same leg back.
  if (round.size() > 2) round.push_back(round.front());
  return round;
}

// Tests every leg of the round and keeps the nearest crossing. A start whose ray crosses legs at
// 40 m and 90 m gets a spur of 40 m; one that meets nothing gets no spur, so the result can be
// shorter than kFreeStarts and its indices need not match.
std::vector<std::vector<glm::vec3>> freeStartSpurs(const FreeDriving& free) {
  const std::vector<glm::vec3> round = freeDrivingRound(free);
  std::vector<std::vector<glm::vec3>> spurs;
  for (const Pose& start : kFreeStarts) {
    const glm::vec3 forward = start.rotation() * glm::vec3(0, 0, 1);
    const glm::vec2 from{start.position.x, start.position.z};
    // Normalised after dropping y, so that the distances from rayMeets are measured on the ground.
    const glm::vec2 ahead = glm::normalize(glm::vec2(forward.x, forward.z));
    float nearest = kSpurReach;
    for (std::size_t i = 0; i + 1 < round.size(); ++i) {
      const glm::vec2 a{round[i].x, round[i].z};
      const glm::vec2 b{round[i + 1].x, round[i + 1].z};
      if (std::optional<float> t = rayMeets(from, ahead, a, b)) nearest = std::min(nearest, *t);
    }
    // nearest still holds the limit when nothing was hit, so this one test covers both no crossing
    // and one too far away.
    if (nearest >= kSpurReach) continue;
    const glm::vec2 meets = from + nearest * ahead;
    spurs.push_back({start.position, {meets.x, 0.0f, meets.y}});
  }
  return spurs;
}

}  // namespace game::content
