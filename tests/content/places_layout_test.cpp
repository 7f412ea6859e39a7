/*
 * Builds place layouts in memory and measures them: how steep the roads are, how bridges stand
 * over rivers, how far roads and scenery keep from each other and from the markers. The early
 * tests use small hand-made places whose distances can be worked out on paper; later ones run the
 * embedded content of environments 1 to 3. The GeometryCheck cases take the hilly mission, lay it
 * out first and spoil one thing afterwards, then compare the reported fault by file, field and
 * reason. That order matters, because roads laid from an already moved point would follow it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/GameContent.h"
#include "content/places/GeometryCheck.h"
#include "content/places/PlaceLayout.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/testkit/world.h"

using namespace game::content;

namespace {

// Drops the height and keeps the plan: the second component of the result is the world's z, so {0,
// 60} in these tests means x = 0, z = 60.
glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

// Puts the trigger volume and the revive at the same spot. Cases that want a fault on just one of
// them move the other away afterwards, or move only the revive.
RoutePoint pointAt(glm::vec3 at) {
  RoutePoint p;
  p.volume.pose.position = at;
  p.revive.position = at;
  return p;
}

// A mission straight north from (0, -120) to (0, 120), over a tall hill and through a
// deep valley, crossing a river at z = 60.
struct Hilly {
  Place place;
  Mission mission;
  // The two checkpoints sit on the centres of the first hill and of the valley, so the road has to
  // meet both at their extremes. The third hill reaches from x = -75 to x = -45, well clear of the
  // road at x = 0, and gives the geometry cases a slope that no road has cut.
  Hilly() {
    place.hills = {{.at = {0, -40}, .radius = 25, .height = 25},
                   {.at = {0, 20}, .radius = 20, .height = -15},
                   {.at = {-60, 0}, .radius = 15, .height = 12}};
    // With a width of 10 the river lies between z = 55 and z = 65, and its course runs along x
    // from -100 to 100, across the road.
    place.rivers = {{.points = {{-100, 60}, {100, 60}}, .width = 10, .depth = 2}};
    mission.level = 1;
    mission.environment = 1;
    mission.start.position = {0, 0, -120};
    mission.checkpoints = {pointAt({0, 0, -40}), pointAt({0, 0, 20})};
    mission.finish = pointAt({0, 0, 120});
  }
  // Computes a new layout from the place and mission as they are at the call; a layout taken
  // earlier doesn't change when the mission is edited later.
  PlaceLayout layout() const { return layOut(place, {&mission}); }
};

TEST(PlaceLayout, RoadsStayDrivableWhateverTheHills) {
  Hilly hilly;
  PlaceLayout layout = hilly.layout();
  ASSERT_EQ(layout.roads.size(), 1u);
  const RoadLine& road = layout.roads.front();
  float climb = 0.0f;
  for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
    // The run is measured in plan, so the quotient below is rise over horizontal distance: a rise
    // of 1.2 over a run of 10 gives 0.12.
    const float run = glm::distance(flat(road.points[i]), flat(road.points[i + 1]));
    climb = std::max(climb, std::abs(road.points[i + 1].y - road.points[i].y) / run);
  }
  EXPECT_LE(climb, 0.121f) << "the steepest stretch";
  // The land under the road is the road, edge to edge, wherever no bridge carries it.
  for (const glm::vec3& p : road.points) {
    if (layout.bridgeAt(flat(p))) continue;
    // The offsets go along x because this road runs along z, which makes x the direction across
    // it. A road that turned would need offsets along its own normal.
    for (float side : {-RoadLine::kHalfWidth, 0.0f, RoadLine::kHalfWidth}) {
      EXPECT_NEAR(layout.surfaceAt({p.x + side, p.z}), p.y, 0.25f) << p.x + side << ", " << p.z;
    }
  }
  // The hill was cut and the valley kept: the road is far below the hill's top.
  EXPECT_LT(layout.surfaceAt({0, -40}), 15.0f);
  // The natural height is the land before any road shaped it. The hill is 25 high there, so a
  // surface under 15 means the cutting took at least 9 off the top.
  EXPECT_GT(Terrain::natural(hilly.place, {0, -40}), 24.0f);
}

TEST(PlaceLayout, ARoadOverARiverCrossesOnABridgeAboveTheWater) {
  PlaceLayout layout = Hilly().layout();
  // One road over one river gives one bridge. The count is asserted first because front() on an
  // empty list is undefined.
  ASSERT_EQ(layout.bridges.size(), 1u);
  const RiverCourse& river = layout.rivers.front();
  const Bridge& bridge = layout.bridges.front();
  const glm::vec2 middle{0, 60};
  // There is a top only where the deck is, so its presence is asserted before it is dereferenced.
  ASSERT_TRUE(bridge.topAt(middle));
  EXPECT_GT(*bridge.topAt(middle), river.surface + 1.0f);
  // Where a deck covers the point, the surface is the deck; the terrain height at the same point,
  // checked next, stays the ground beneath.
  EXPECT_FLOAT_EQ(layout.surfaceAt(middle), *bridge.topAt(middle));
  // Under the deck the river runs on: the ground is its bed.
  EXPECT_NEAR(layout.terrain.heightAt(0, 60), river.bed(), 0.01f);
  // Forty along the river from the crossing there is no deck, so here the surface itself is the
  // bed.
  EXPECT_NEAR(layout.surfaceAt({40, 60}), river.bed(), 0.01f);
  // The water is below every bank it passes.
  for (float x = -100; x <= 100; x += 10) {
    // The river has a single surface level, so it must lie below the lowest land along the course.
    // The natural height is used because the terrain at z = 60 has already been dug down to the
    // bed.
    EXPECT_LT(river.surface, Terrain::natural(Hilly().place, {x, 60}));
  }
  // Both ends rest on the road beyond the banks.
  for (glm::vec3 end : {bridge.from, bridge.to}) {
    // The ends must lie about the river's reach or more from its centre line at z = 60; half a
    // unit of slack is allowed.
    EXPECT_GT(std::abs(end.z - 60.0f), river.reach() - 0.5f);
    // The deck's ends meet the ground within 0.2, so a car finds no step when it drives on or off.
    EXPECT_NEAR(end.y, layout.terrain.heightAt(end.x, end.z), 0.2f);
  }
}

TEST(PlaceLayout, ALapCourseIsLaidOnceHoweverManyLaps) {
  Mission laps;
  laps.level = 3;
  laps.kind = MissionKind::Laps;
  laps.start.position = {0, 0, -40};
  // With the finish line at (-40, -40) these make a square with sides of 80. The start lies in the
  // middle of the side that joins the line to the first pick point.
  laps.pickPoints = {pointAt({40, 0, -40}), pointAt({40, 0, 40}), pointAt({-40, 0, 40})};
  laps.laps = LapCourse{.laps = 5, .line = {.pose = {.position = {-40, 0, -40}}}, .arming = {}};
  // A default place has no hills or rivers, so nothing but the course itself adds to the road's
  // length.
  PlaceLayout layout = layOut(Place{}, {&laps});
  float length = 0.0f;
  // Summed over all roads, so the result doesn't depend on how the course is split. Laying each of
  // the five laps would give about 1600, far above the upper limit.
  for (const RoadLine& road : layout.roads) {
    for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
      length += glm::distance(road.points[i], road.points[i + 1]);
    }
  }
  // One lap of the square is 320 m, plus the 40 m from the start; the corners cut a little.
  EXPECT_GT(length, 330.0f);
  EXPECT_LT(length, 370.0f);
}

TEST(PlaceLayout, FreeDrivingHasARoadRoundItsCheckpointsAndFromEachStart) {
  const GameContent content = GameContent::embedded();
  for (int env = 1; env <= 3; ++env) {
    const FreeDriving* free = content.missions.freeIn(env);
    ASSERT_NE(free, nullptr);
    PlaceLayout layout = layOut(content.places.of(env), content.missions.inEnvironment(env), free);
    // Distance from a point to the nearest road. With no roads it stays at 1e9, so an empty layout
    // fails the checks below instead of passing them.
    auto offRoad = [&layout](glm::vec2 p) {
      float nearest = 1e9f;
      for (const RoadLine& road : layout.roads) nearest = std::min(nearest, road.distanceTo(p));
      return nearest;
    };
    // Each start faces the round and drives onto it on a road of its own.
    for (const Pose& start : kFreeStarts) {
      EXPECT_LE(offRoad(flat(start.position)), 0.1f) << "environment " << env;
    }
    const std::vector<glm::vec3> round = freeDrivingRound(*free);
    // The first point is repeated at the end, so three entries are the least that can hold two
    // different points, there and back.
    ASSERT_GE(round.size(), 3u);
    EXPECT_EQ(round.back(), round.front()) << "the round closes";
    for (std::size_t i = 0; i + 1 < round.size(); ++i) {
      // Samples each leg at twentieths of its length. A corner is covered by t = 0 of the leg that
      // leaves it, and because the round closes that includes the last point.
      for (float t = 0; t <= 1.0f; t += 0.05f) {
        const glm::vec2 p = glm::mix(flat(round[i]), flat(round[i + 1]), t);
        // The leg may stray from the road's centre line, as at a rounded corner, but not past the
        // road's edge.
        EXPECT_LE(offRoad(p), RoadLine::kHalfWidth)
            << "environment " << env << " at " << p.x << ", " << p.y;
      }
    }
  }
}

// Everything of the environment's missions and free-driving area that scenery must not
// stand on.
std::vector<Marker> everyMarker(const GameContent& content, int env) {
  // The free-driving starts belong to no single mission or area, so they are put in for every
  // environment.
  std::vector<Marker> all = freeStartMarkers();
  auto take = [&all](const std::vector<Marker>& more) {
    all.insert(all.end(), more.begin(), more.end());
  };
  for (const Mission* mission : content.missions.inEnvironment(env)) {
    take(missionMarkers(*mission));
    take(worldSetMarkers(*mission));
  }
  if (const FreeDriving* free = content.missions.freeIn(env)) take(freeDrivingMarkers(*free, 0));
  return all;
}

TEST(PlaceLayout, SceneryIsTheSameEveryLoadAndKeepsClearOfTheRoadsMarkersAndWorldSets) {
  const GameContent content = GameContent::embedded();
  for (int env = 1; env <= 3; ++env) {
    const auto missions = content.missions.inEnvironment(env);
    const FreeDriving* free = content.missions.freeIn(env);
    ASSERT_NE(free, nullptr) << "environment " << env;
    PlaceLayout first = layOut(content.places.of(env), missions, free);
    // The same input is laid out twice, and the items are then compared by index with exact
    // equality: placement has to be deterministic in its order as well as in its positions.
    PlaceLayout again = layOut(content.places.of(env), missions, free);
    const std::vector<Marker> markers = everyMarker(content, env);
    ASSERT_EQ(first.scenery.size(), again.scenery.size());
    // The loops below would pass on an empty list, so a good number of items is demanded first.
    ASSERT_GT(first.scenery.size(), 100u) << "environment " << env;
    for (std::size_t i = 0; i < first.scenery.size(); ++i) {
      const SceneryItem& item = first.scenery[i];
      ASSERT_EQ(item.position, again.scenery[i].position);
      const glm::vec2 at = flat(item.position);
      for (const RoadLine& road : first.roads) {
        // The radius is added to the half width so that the whole item, not just its centre, stays
        // off the road. An item of radius 2 must have its centre more than 2 beyond the edge.
        EXPECT_GT(road.distanceTo(at), RoadLine::kHalfWidth + item.radius) << "item " << i;
      }
      for (const Marker& m : markers) {
        // Half the diagonal of the footprint is the circle that holds it whichever way the marker
        // is turned: a footprint of 3 by 4 counts as radius 2.5.
        EXPECT_GT(glm::distance(at, flat(m.position)),
                  item.radius + 0.5f * glm::length(m.footprint))
            << m.field << " and item " << i;
      }
      // Comparing only with earlier items tests each pair once. Two items are apart when their
      // centres are farther from each other than the sum of their radii.
      for (std::size_t k = 0; k < i; ++k) {
        EXPECT_GT(glm::distance(at, flat(first.scenery[k].position)),
                  item.radius + first.scenery[k].radius)
            << "items " << k << " and " << i;
      }
      // Items of the Bridge kind are excused from resting on the surface, but not from the
      // clearances checked above.
      if (item.kind != SceneryKind::Bridge) {
        EXPECT_FLOAT_EQ(item.position.y, first.surfaceAt(at));
      }
    }
  }
}

// Makes an item to append to a finished layout, so a case can put an obstacle exactly where it
// wants one.
SceneryItem thing(SceneryKind kind, glm::vec3 at, float radius) {
  SceneryItem item;
  item.kind = kind;
  item.position = at;
  item.radius = radius;
  return item;
}

// The hilly mission and a free-driving area (entry 2 of its file) on its road, on a flat
// navigation floor of 200 x 300 about the origin.
struct CheckCase {
  const char* name;
  // Runs after the layout is made and may change the mission, the free-driving area or the layout
  // itself.
  std::function<void(Mission&, FreeDriving&, PlaceLayout&)> edit;
  const char* file;  // "" for no fault
  const char* field;
  // Compared as a prefix, so the full reason may go on with details such as positions.
  const char* reason;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class GeometryCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(GeometryCheck, RefusesWhatTheLandWouldSwallow) {
  engine::testkit::World world;
  // The floor covers x from -100 to 100 and z from -150 to 150. It is flat and knows nothing of
  // the hills or the river, so those faults can't come from the mesh.
  world.scene().createObject("Floor").addComponent<engine::NavMeshSource>(
      engine::NavGeometry::plane(200, 300));
  Hilly hilly;
  FreeDriving free;
  // Both lie on the mission's road, clear of the hill, the valley and the river, so the area has
  // no fault until a case makes one.
  free.checkpoints = {pointAt({0, 0, -80}), pointAt({0, 0, 100})};
  PlaceLayout layout = hilly.layout();
  // The layout is already fixed here, so a moved revive or finish really leaves the road.
  GetParam().edit(hilly.mission, free, layout);
  engine::NavMesh& mesh = engine::NavMesh::get();
  std::vector<DataError> faults = geometryFaults(hilly.mission, layout, mesh);
  // The area is checked as entry 2, which is why its fields begin with environments[2]. Both lists
  // are joined so that a case spoiling one side also proves the other has no fault.
  for (const DataError& f : geometryFaults(free, 2, layout, mesh)) faults.push_back(f);
  if (std::string(GetParam().file).empty()) {
    for (const DataError& f : faults) ADD_FAILURE() << f.what();
    return;
  }
  std::string all;
  for (const DataError& f : faults) all += std::string(f.what()) + "\n";
  // Exactly one fault is wanted: a second one would mean that the edit broke more than the case
  // names, or that one cause was reported twice.
  ASSERT_EQ(faults.size(), 1u) << all;
  EXPECT_EQ(faults[0].file(), GetParam().file);
  EXPECT_EQ(faults[0].field(), GetParam().field);
  // rfind with position 0 can match only at the start of the text, so it is a prefix test.
  EXPECT_EQ(faults[0].reason().rfind(GetParam().reason, 0), 0u) << faults[0].reason();
  if (faults[0].file() == "data/missions.json") {
    // The throwing form is given only the mission, so it is tried only when the fault is the
    // mission's.
    EXPECT_THROW(checkGeometry(hilly.mission, layout, mesh), DataError);
  }
}

constexpr const char* kMissions = "data/missions.json";
constexpr const char* kFree = "data/freemode.json";

// The last argument turns each case's name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Content, GeometryCheck,
    ::testing::Values(
        CheckCase{"AllOnTheRoad", [](Mission&, FreeDriving&, PlaceLayout&) {}, "", "", ""},
        CheckCase{"ReviveInTheRiver",
                  [](Mission& m, FreeDriving&, PlaceLayout&) {
                    // The middle of the river, 40 from the bridge and still over the navigation
                    // floor, so water is the only possible cause. The checkpoint's volume stays on
                    // the road.
                    m.checkpoints[1].revive.position = {40, 0, 60};
                  },
                  kMissions, "missions[0].checkpoints[1].revive", "in a river's water"},
        CheckCase{"ReviveOnASteepHillside",
                  [](Mission& m, FreeDriving&, PlaceLayout&) {
                    // Nine from the centre of the hill at (-60, 0), whose radius is 15, so height
                    // 0 here is under the slope.
                    m.checkpoints[0].revive.position = {-51, 0, 0};
                  },
                  kMissions, "missions[0].checkpoints[0].revive", "inside the terrain"},
        CheckCase{"FinishInsideARock",
                  [](Mission& m, FreeDriving&, PlaceLayout& layout) {
                    m.finish = pointAt({0, 0, 90});
                    // The revive goes back to z = 80, about 11 from the rock. The finish is about
                    // 1.41 from the rock's centre, inside its radius of 1.5, so only the finish is
                    // at fault.
                    m.finish->revive.position = {0, 0, 80};
                    layout.scenery.push_back(thing(SceneryKind::Rock, {1, 0, 91}, 1.5f));
                  },
                  kMissions, "missions[0].finish", "inside a rock"},
        CheckCase{"ReviveBeyondTheNavigationFloor",
                  [](Mission& m, FreeDriving&, PlaceLayout&) {
                    // The floor ends at x = 100. The land here is beyond the reach of every hill
                    // and of the river, which leaves the mesh as the only cause.
                    m.checkpoints[0].revive.position = {120, 0, -40};
                  },
                  kMissions, "missions[0].checkpoints[0].revive", "off the navigation mesh"},
        // A set's part only has to stand free: water and the mesh are its own business.
        CheckCase{"SetPartsInTheRiverAndOffTheMesh",
                  [](Mission& m, FreeDriving&, PlaceLayout&) {
                    m.sets.water.push_back(
                        {.pose = {.position = {40, 0.3f, 60}}, .size = glm::vec3(4, 2, 4)});
                    m.sets.coins.push_back({120, 1, -40});
                  },
                  "", "", ""},
        // The landing is room to keep free, not a thing the ground may swallow.
        CheckCase{"RampJumpingOntoAHillside",
                  [](Mission& m, FreeDriving&, PlaceLayout&) {
                    // The ramp is turned towards the hill at (-60, 0), whose foot begins 15 away
                    // at x = -45.
                    m.sets.ramps.push_back({.pose = {.position = {-30, 0, 0}, .euler = {0, -90, 0}},
                                            .pitch = {},
                                            .camera = {}});
                  },
                  "", "", ""},
        CheckCase{"RampLandingInATree",
                  [](Mission& m, FreeDriving&, PlaceLayout& layout) {
                    m.sets.ramps.push_back(
                        {.pose = {.position = {0, 0, -110}}, .pitch = {}, .camera = {}});
                    // The tree stands 22 ahead of the ramp and 1 to the side, far from the ramp
                    // itself, so the fault names the landing.
                    layout.scenery.push_back(thing(SceneryKind::Tree, {1, 0, -88}, 2.2f));
                  },
                  kMissions, "missions[0].ramps[0].landing", "inside a tree"},
        // The path crosses the rock in several places: one fault for the leg.
        CheckCase{"WorkerWalksThroughARock",
                  [](Mission& m, FreeDriving&, PlaceLayout& layout) {
                    // The points are offsets from the pose: the walk goes from (10, -100) to (10,
                    // -80). The rock at (10.5, -90) with radius 1.8 covers the path for about 1.7
                    // either side of z = -90, while both ends are clear. The fault is named after
                    // the point where the leg ends.
                    m.sets.workers.push_back({.pose = {.position = {10, 0, -100}},
                                              .points = {{0, 0, 0}, {0, 0, 20}},
                                              .loop = false,
                                              .speed = {}});
                    layout.scenery.push_back(thing(SceneryKind::Rock, {10.5f, 0, -90}, 1.8f));
                  },
                  kMissions, "missions[0].workers[0].points[1]", "inside a rock"},
        CheckCase{"PondDugIntoTheHill",
                  [](Mission& m, FreeDriving&, PlaceLayout&) {
                    // The first pond lies on level ground and must pass, which shows that the
                    // index in the reported field picks out the second one.
                    m.sets.water.push_back(
                        {.pose = {.position = {0, 0.3f, -110}}, .size = glm::vec3(8, 2, 8)});
                    m.sets.water.push_back({.pose = {.position = {-51, 0.3f, 0}}, .size = {}});
                  },
                  kMissions, "missions[0].water[1]", "inside the terrain"},
        CheckCase{"FreeCheckpointInsideABuilding",
                  [](Mission&, FreeDriving& f, PlaceLayout& layout) {
                    // Moved to about 15 from the building's centre, outside its radius of 6, so
                    // only the checkpoint, 2 from that centre, is reported.
                    f.checkpoints[1].revive.position = {0, 0, 85};
                    layout.scenery.push_back(thing(SceneryKind::Building, {2, 0, 100}, 6));
                  },
                  kFree, "environments[2].checkpoints[1]", "inside a building"},
        CheckCase{"FreeBlockSwitchCarInTheHill",
                  [](Mission&, FreeDriving& f, PlaceLayout&) {
                    SwitchCarSet car{.pose = {.position = {-59, 0, 0}, .euler = {0, 0, 0}},
                                     .vehicle = 1,
                                     .car = Pose{.position = {10, 0, 0}, .euler = {0, 90, 0}}};
                    f.blocks.push_back({.name = "B", .active = true, .sets = {}});
                    // The expected path leads through the block to the car in its set, so parts
                    // inside a block are checked as well as the area's own checkpoints.
                    f.blocks.back().sets.switchCars.push_back(car);
                  },
                  kFree, "environments[2].blocks[0].switchCars[0].car", "inside the terrain"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
