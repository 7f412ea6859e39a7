/*
 * Reads the description of the environments' land from JSON and checks it on the way in.
 * Places::parse walks the entries in order and readPlace hands each section to a small reader,
 * which checks ranges and reports a bad value through JsonFields::fail under its key. The readers
 * count on fail not returning, so a value that gets past them is within its limits. Places::of
 * then looks an environment up by its number, relying on the order that parse enforced.
 */
#include "content/places/Places.h"

#include <array>
#include <cmath>

#include "content/JsonFields.h"
#include "content/Missions.h"
#include "platform/core/errors.h"
#include "platform/device/embedded_files.h"

namespace game::content {
namespace {

constexpr int kEnvironments = 3;
constexpr float kMaxHeight = 30.0f;
constexpr float kMaxRadius = 300.0f;
constexpr int kMaxRiverPoints = 64;
constexpr int kMaxScenery = 600;

struct KindName {
  SceneryKind kind;
  std::string_view name;
};
// Serves both directions, name to kind when reading and kind to name in sceneryKindName. A new
// kind needs an entry here, a larger array size and a mention in readKind's message.
constexpr std::array<KindName, 5> kKinds{{{SceneryKind::Tree, "tree"},
                                          {SceneryKind::Rock, "rock"},
                                          {SceneryKind::Fence, "fence"},
                                          {SceneryKind::Building, "building"},
                                          {SceneryKind::Bridge, "bridge"}}};

// An [x, z] point on the map.
glm::vec2 readPoint(const JsonFields& f, const std::string& key, const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    f.fail(key, "expected two numbers [x, z]");
  }
  glm::vec2 p{value[0].get<double>(), value[1].get<double>()};
  for (int i = 0; i < 2; ++i) {
    // The finite check is needed besides the range check, because a NaN would compare false
    // against the limit and slip through. In the message, index 0 is x and index 1 is z.
    if (!std::isfinite(p[i]) || std::abs(p[i]) > Missions::kMapHalfSize) {
      f.fail(key, "[" + std::to_string(i) + "] is outside the map (" +
                      std::to_string(-Missions::kMapHalfSize) + " to " +
                      std::to_string(Missions::kMapHalfSize) + ")");
    }
  }
  return p;
}

glm::vec2 readPoint(const JsonFields& f, const std::string& key) {
  return readPoint(f, key, f.array(key));
}

glm::vec4 readColour(const JsonFields& f, std::string_view key) {
  const nlohmann::json& list = f.array(key);
  if (list.size() != 3) f.fail(key, "expected three numbers [red, green, blue] from 0 to 1");
  // Starts at 1 in all four components; the loop fills the first three, so alpha stays 1.
  glm::vec4 colour{1.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    // Written as a negated range test so that a value that compares false with everything is
    // refused as well.
    if (!list[i].is_number() || !(list[i].get<double>() >= 0.0 && list[i].get<double>() <= 1.0)) {
      f.fail(key, "expected three numbers [red, green, blue] from 0 to 1");
    }
    colour[static_cast<int>(i)] = list[i].get<float>();
  }
  return colour;
}

PlaceColours readColours(const JsonFields& f) {
  f.onlyKeys({"ground", "road", "mud", "foliage"});
  return {.ground = readColour(f, "ground"),
          .road = readColour(f, "road"),
          .mud = readColour(f, "mud"),
          .foliage = readColour(f, "foliage")};
}

Hill readHill(const JsonFields& f) {
  f.onlyKeys({"at", "radius", "height"});
  Hill hill{.at = readPoint(f, "at"),
            .radius = f.number("radius", 5.0f, kMaxRadius),
            .height = f.number("height", -kMaxHeight, kMaxHeight)};
  // Negative heights down to -30 are allowed and make hollows; only exactly 0 is refused.
  if (hill.height == 0.0f) f.fail("height", "a hill of height 0 is no hill");
  return hill;
}

MudPatch readMud(const JsonFields& f) {
  f.onlyKeys({"at", "radius"});
  return {.at = readPoint(f, "at"), .radius = f.number("radius", 1.0f, 50.0f)};
}

River readRiver(const JsonFields& f) {
  f.onlyKeys({"points", "width", "depth"});
  River river{.points = {},
              .width = f.number("width", 2.0f, 40.0f),
              .depth = f.number("depth", 0.5f, 5.0f)};
  const nlohmann::json& points = f.array("points");
  // The count is checked before any point is read, so an overlong list fails at once.
  if (points.size() < 2 || points.size() > static_cast<std::size_t>(kMaxRiverPoints)) {
    f.fail("points", "needs 2 to " + std::to_string(kMaxRiverPoints) + " points, has " +
                         std::to_string(points.size()));
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    river.points.push_back(readPoint(f, "points[" + std::to_string(i) + "]", points[i]));
    // The points are compared after the push, so index i exists; the first has no predecessor. (0,
    // 0) followed by (0.6, 0.6) is about 0.85 m apart and is refused, as is a repeated point.
    if (i > 0 && glm::distance(river.points[i], river.points[i - 1]) < 1.0f) {
      f.fail("points[" + std::to_string(i) + "]", "within 1 m of the point before it");
    }
  }
  return river;
}

SceneryKind readKind(const JsonFields& f) {
  const std::string name = f.text("kind");
  for (const KindName& k : kKinds) {
    if (k.name == name) return k.kind;
  }
  // There is no return after this, so fail must throw. The names are spelled out by hand and have
  // to match kKinds.
  f.fail("kind", "'" + name + "' is not one of tree, rock, fence, building, bridge");
}

SceneryGroup readScenery(const JsonFields& f) {
  f.onlyKeys({"kind", "count", "from", "to"});
  SceneryGroup group{.kind = readKind(f),
                     .count = f.integer("count", 0, kMaxScenery),
                     .from = readPoint(f, "from"),
                     .to = readPoint(f, "to")};
  // The corners must be strictly ordered on both axes, where y of the vector is the map's z. From
  // (0, 0) to (10, 0) fails because the area has no depth. Swapped corners are refused rather than
  // sorted.
  if (group.to.x <= group.from.x || group.to.y <= group.from.y) {
    f.fail("to", "the area's far corner must lie beyond 'from' in x and z");
  }
  return group;
}

template <class T>
std::vector<T> readList(const JsonFields& f, std::string_view key, T (*read)(const JsonFields&)) {
  std::vector<T> out;
  // A missing key gives an empty list, which makes hills, mud, rivers and scenery optional.
  // Colours and baseHeight are read without such a check.
  if (!f.has(key)) return out;
  for (std::size_t i = 0; i < f.array(key).size(); ++i) out.push_back(read(f.element(key, i)));
  return out;
}

Place readPlace(const JsonFields& f, int environment) {
  f.onlyKeys({"environment", "baseHeight", "colours", "hills", "mud", "rivers", "scenery"});
  Place place;
  // Lower and upper limit are the same number, so the second entry must say 2 and nothing else.
  // This keeps the list in the order that Places::of indexes by.
  place.environment = f.integer("environment", environment, environment);
  place.baseHeight = f.number("baseHeight", -kMaxHeight, kMaxHeight);
  place.colours = readColours(f.object("colours"));
  place.hills = readList(f, "hills", readHill);
  place.mud = readList(f, "mud", readMud);
  place.rivers = readList(f, "rivers", readRiver);
  place.scenery = readList(f, "scenery", readScenery);
  return place;
}

}  // namespace

std::string_view sceneryKindName(SceneryKind kind) {
  for (const KindName& k : kKinds) {
    if (k.kind == kind) return k.name;
  }
  return "?";
}

Places Places::parse(std::string_view json, const std::string& file) {
  nlohmann::json document = parseJson(json, file);
  JsonFields root(file, document);
  root.onlyKeys({"environments"});
  const std::size_t count = root.array("environments").size();
  if (count != static_cast<std::size_t>(kEnvironments)) {
    // The 3 in the message is written out and has to follow kEnvironments.
    root.fail("environments", "needs the 3 environments in order, has " + std::to_string(count));
  }
  Places places;
  for (std::size_t i = 0; i < count; ++i) {
    places.places.push_back(readPlace(root.element("environments", i), static_cast<int>(i) + 1));
  }
  return places;
}

Places Places::embedded() { return parse(engine::embeddedFile("places.json"), "data/places.json"); }

const Place& Places::of(int environment) const {
  // Numbers run from 1, and the test below 1 comes first so that a negative number is never cast
  // to a huge unsigned one.
  if (environment < 1 || static_cast<std::size_t>(environment) > places.size()) {
    engine::throwUsage("Places", "of", nullptr,
                       "no environment " + std::to_string(environment) + " in the places");
  }
  // The reference points into this object's vector, so the Places must outlive its use.
  return places[static_cast<std::size_t>(environment) - 1];
}

}  // namespace game::content
