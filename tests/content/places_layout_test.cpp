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

glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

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
  Hilly() {
    place.hills = {{.at = {0, -40}, .radius = 25, .height = 25},
                   {.at = {0, 20}, .radius = 20, .height = -15},
                   {.at = {-60, 0}, .radius = 15, .height = 12}};
    place.rivers = {{.points = {{-100, 60}, {100, 60}}, .width = 10, .depth = 2}};
    mission.level = 1;
    mission.environment = 1;
    mission.start.position = {0, 0, -120};
    mission.checkpoints = {pointAt({0, 0, -40}), pointAt({0, 0, 20})};
    mission.finish = pointAt({0, 0, 120});
  }
  PlaceLayout layout() const { return layOut(place, {&mission}); }
};

TEST(PlaceLayout, RoadsStayDrivableWhateverTheHills) {
  Hilly hilly;
  PlaceLayout layout = hilly.layout();
  ASSERT_EQ(layout.roads.size(), 1u);
  const RoadLine& road = layout.roads.front();
  float climb = 0.0f;
  for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
    const float run = glm::distance(flat(road.points[i]), flat(road.points[i + 1]));
    climb = std::max(climb, std::abs(road.points[i + 1].y - road.points[i].y) / run);
  }
  EXPECT_LE(climb, 0.121f) << "the steepest stretch";
  // The land under the road is the road, edge to edge, wherever no bridge carries it.
  for (const glm::vec3& p : road.points) {
    if (layout.bridgeAt(flat(p))) continue;
    for (float side : {-RoadLine::kHalfWidth, 0.0f, RoadLine::kHalfWidth}) {
      EXPECT_NEAR(layout.surfaceAt({p.x + side, p.z}), p.y, 0.25f) << p.x + side << ", " << p.z;
    }
  }
  // The hill was cut and the valley kept: the road is far below the hill's top.
  EXPECT_LT(layout.surfaceAt({0, -40}), 15.0f);
  EXPECT_GT(Terrain::natural(hilly.place, {0, -40}), 24.0f);
}

TEST(PlaceLayout, ARoadOverARiverCrossesOnABridgeAboveTheWater) {
  PlaceLayout layout = Hilly().layout();
  ASSERT_EQ(layout.bridges.size(), 1u);
  const RiverCourse& river = layout.rivers.front();
  const Bridge& bridge = layout.bridges.front();
  const glm::vec2 middle{0, 60};
  ASSERT_TRUE(bridge.topAt(middle));
  EXPECT_GT(*bridge.topAt(middle), river.surface + 1.0f);
  EXPECT_FLOAT_EQ(layout.surfaceAt(middle), *bridge.topAt(middle));
  // Under the deck the river runs on: the ground is its bed.
  EXPECT_NEAR(layout.terrain.heightAt(0, 60), river.bed(), 0.01f);
  EXPECT_NEAR(layout.surfaceAt({40, 60}), river.bed(), 0.01f);
  // The water is below every bank it passes.
  for (float x = -100; x <= 100; x += 10) {
    EXPECT_LT(river.surface, Terrain::natural(Hilly().place, {x, 60}));
  }
  // Both ends rest on the road beyond the banks.
  for (glm::vec3 end : {bridge.from, bridge.to}) {
    EXPECT_GT(std::abs(end.z - 60.0f), river.reach() - 0.5f);
    EXPECT_NEAR(end.y, layout.terrain.heightAt(end.x, end.z), 0.2f);
  }
}

TEST(PlaceLayout, ALapCourseIsLaidOnceHoweverManyLaps) {
  Mission laps;
  laps.level = 3;
  laps.kind = MissionKind::Laps;
  laps.start.position = {0, 0, -40};
  laps.pickPoints = {pointAt({40, 0, -40}), pointAt({40, 0, 40}), pointAt({-40, 0, 40})};
  laps.laps = LapCourse{.laps = 5, .line = {.pose = {.position = {-40, 0, -40}}}, .arming = {}};
  PlaceLayout layout = layOut(Place{}, {&laps});
  float length = 0.0f;
  for (const RoadLine& road : layout.roads) {
    for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
      length += glm::distance(road.points[i], road.points[i + 1]);
    }
  }
  // One lap of the square is 320 m, plus the 40 m from the start; the corners cut a little.
  EXPECT_GT(length, 330.0f);
  EXPECT_LT(length, 370.0f);
}

TEST(PlaceLayout, SceneryIsTheSameEveryLoadAndKeepsClearOfTheRoadsAndMarkers) {
  const GameContent content = GameContent::embedded();
  for (int env = 1; env <= 3; ++env) {
    const auto missions = content.missions.inEnvironment(env);
    PlaceLayout first = layOut(content.places.of(env), missions);
    PlaceLayout again = layOut(content.places.of(env), missions);
    ASSERT_EQ(first.scenery.size(), again.scenery.size());
    ASSERT_GT(first.scenery.size(), 100u) << "environment " << env;
    for (std::size_t i = 0; i < first.scenery.size(); ++i) {
      const SceneryItem& item = first.scenery[i];
      ASSERT_EQ(item.position, again.scenery[i].position);
      const glm::vec2 at = flat(item.position);
      for (const RoadLine& road : first.roads) {
        EXPECT_GT(road.distanceTo(at), RoadLine::kHalfWidth + item.radius) << "item " << i;
      }
      for (const Mission* mission : missions) {
        for (const Marker& m : missionMarkers(*mission)) {
          EXPECT_GT(glm::distance(at, flat(m.position)), item.radius) << m.field;
        }
      }
      for (std::size_t k = 0; k < i; ++k) {
        EXPECT_GT(glm::distance(at, flat(first.scenery[k].position)),
                  item.radius + first.scenery[k].radius)
            << "items " << k << " and " << i;
      }
      if (item.kind != SceneryKind::Bridge) {
        EXPECT_FLOAT_EQ(item.position.y, first.surfaceAt(at));
      }
    }
  }
}

// The hilly mission on a flat navigation floor of 200 x 300 about the origin.
struct CheckCase {
  const char* name;
  std::function<void(Mission&, PlaceLayout&)> edit;
  const char* field;  // "" for no fault
  const char* reason;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class GeometryCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(GeometryCheck, RefusesMarkersTheLandWouldSwallow) {
  engine::testkit::World world;
  world.scene().createObject("Floor").addComponent<engine::NavMeshSource>(
      engine::NavGeometry::plane(200, 300));
  Hilly hilly;
  PlaceLayout layout = hilly.layout();
  GetParam().edit(hilly.mission, layout);
  std::vector<DataError> faults = geometryFaults(hilly.mission, layout, engine::NavMesh::get());
  if (std::string(GetParam().field).empty()) {
    for (const DataError& f : faults) ADD_FAILURE() << f.what();
    return;
  }
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].file(), "data/missions.json");
  EXPECT_EQ(faults[0].field(), GetParam().field);
  EXPECT_EQ(faults[0].reason().rfind(GetParam().reason, 0), 0u) << faults[0].reason();
  EXPECT_THROW(checkGeometry(hilly.mission, layout, engine::NavMesh::get()), DataError);
}

INSTANTIATE_TEST_SUITE_P(
    Content, GeometryCheck,
    ::testing::Values(CheckCase{"AllOnTheRoad", [](Mission&, PlaceLayout&) {}, "", ""},
                      CheckCase{"ReviveInTheRiver",
                                [](Mission& m, PlaceLayout&) {
                                  m.checkpoints[1].revive.position = {40, 0, 60};
                                },
                                "missions[0].checkpoints[1].revive", "in a river's water"},
                      CheckCase{"ReviveOnASteepHillside",
                                [](Mission& m, PlaceLayout&) {
                                  m.checkpoints[0].revive.position = {-51, 0, 0};
                                },
                                "missions[0].checkpoints[0].revive", "inside the terrain"},
                      CheckCase{"FinishInsideARock",
                                [](Mission& m, PlaceLayout& layout) {
                                  m.finish = pointAt({0, 0, 90});
                                  m.finish->revive.position = {0, 0, 80};
                                  SceneryItem rock;
                                  rock.kind = SceneryKind::Rock;
                                  rock.position = {1, 0, 91};
                                  rock.radius = 1.5f;
                                  layout.scenery.push_back(rock);
                                },
                                "missions[0].finish", "inside a rock"},
                      CheckCase{"ReviveBeyondTheNavigationFloor",
                                [](Mission& m, PlaceLayout&) {
                                  m.checkpoints[0].revive.position = {120, 0, -40};
                                },
                                "missions[0].checkpoints[0].revive", "off the navigation mesh"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
