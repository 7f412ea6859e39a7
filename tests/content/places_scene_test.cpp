/*
 * Loads the land of whole environments as real scenes and inspects what stands in them: the
 * navigation mesh and its cache, the drawn ground and roads, the colliders of decks and water, and
 * the pull of mud on a body. The fixture registers one scene for each environment, and each test
 * calls load() before it looks anything up. The scenes read the fixture's content and chosen
 * mission when they are built, so a test that changes either must do it before the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/GameContent.h"
#include "content/environment/GroundArea.h"
#include "content/places/GeometryCheck.h"
#include "content/places/Mud.h"
#include "platform/core/engine.h"
#include "platform/media/mesh_renderer.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/testkit/world.h"
#include "world/WaterScripts.h"

using namespace game::content;

namespace {

// The land of one environment alone, as its scene lays it out, in a world with a fresh
// data directory.
class PlaceScene : public ::testing::Test {
 protected:
  // The scenes are only registered here. Each builder keeps its own copy of env but reaches
  // content and chosen through this, so it sees their values at the time of the load.
  PlaceScene() {
    for (int env = 1; env <= 3; ++env) {
      engine::SceneManager::registerScene(
          "Land" + std::to_string(env), env,
          [this, env](engine::Scene& scene) { buildGround(scene, env, content, chosen); });
    }
  }
  // Steps the world twice after asking for the scene, so the objects have been through their first
  // frames before a test looks at them. Loading again replaces the land of the previous
  // environment.
  void load(int environment) {
    engine::SceneManager::loadScene(environment);
    world.step();
    world.step();
  }
  // Throws instead of returning null, so a wrong path ends the test with the path in the message
  // and callers can use the reference at once.
  engine::GameObject& at(std::string_view path) {
    engine::GameObject* object = world.find(path);
    if (!object) throw std::runtime_error("nothing at " + std::string(path));
    return *object;
  }
  std::size_t cacheFiles() {
    const std::filesystem::path folder = world.dataDir() / "cache";
    // directory_iterator throws on a folder that doesn't exist, and before the first bake there
    // may be none, which counts as no files.
    if (!std::filesystem::exists(folder)) return 0;
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
  }

  // Declared first, so the engine exists before the constructor registers scenes with it, and it
  // is the last member to be destroyed.
  engine::testkit::World world;
  GameContent content = GameContent::embedded();
  // While this is null the scene is built for free driving; a test that wants a mission sets it
  // before load().
  const Mission* chosen = nullptr;
};

// Every level of the data, whatever levels it holds, and every free-driving area: no
// marker buried, drowned, inside scenery or off the navigation mesh of its environment,
// no world set buried or inside scenery.
TEST_F(PlaceScene, EveryLevelAndFreeDrivingAreaStandsOnTheLandAndTheNavigationMesh) {
  for (int env = 1; env <= 3; ++env) {
    // The scene is built for the environment's first mission only, but its layout and mesh serve
    // all of them, so the loops below check every mission and the area against that one load.
    chosen = content.missions.inEnvironment(env).front();
    load(env);
    Ground ground = Ground::find();
    engine::NavMesh& mesh = engine::NavMesh::get();
    ASSERT_TRUE(mesh.isBuilt()) << "environment " << env;
    for (const Mission* mission : content.missions.inEnvironment(env)) {
      for (const DataError& fault : geometryFaults(*mission, *ground.layout, mesh)) {
        ADD_FAILURE() << fault.what();
      }
    }
    const FreeDriving* free = content.missions.freeIn(env);
    ASSERT_NE(free, nullptr) << "environment " << env;
    // The position in the list is found by subtracting pointers, which holds because the area
    // returned is an element of that same vector. Faults use it to name the entry.
    const auto entry = static_cast<std::size_t>(free - content.missions.free.data());
    for (const DataError& fault : geometryFaults(*free, entry, *ground.layout, mesh)) {
      ADD_FAILURE() << fault.what();
    }
  }
  // One world and one log serve all three loads, so this single look at the end covers the scene's
  // own check in each of them.
  EXPECT_FALSE(world.logContains("data/missions.json")) << "the scene's own check refused a level";
}

// Without a mission the scene checks its free-driving area.
TEST_F(PlaceScene, FreeDrivingRefusesACheckpointInTheRiver) {
  FreeDriving& free = content.missions.free.at(0);
  const RiverCourse river = riverCourses(content.places.of(free.environment)).at(0);
  // Halfway along the first stretch of the course, which lies on the river's centre line. The
  // vector is in plan, so its y becomes the world's z in the next statement.
  const glm::vec2 wet = 0.5f * (river.points[0] + river.points[1]);
  free.checkpoints.at(1).revive.position = {wet.x, 0, wet.y};
  load(free.environment);
  // The load itself goes through; the refusal is read from the log, with file and field at the
  // front.
  EXPECT_TRUE(world.logContains("data/freemode.json: environments[0].checkpoints[1].revive"));
}

TEST_F(PlaceScene, ASecondLoadReadsTheNavigationCacheAndBakesNothing) {
  load(1);
  engine::NavMesh& mesh = engine::NavMesh::get();
  ASSERT_TRUE(mesh.isBuilt());
  EXPECT_EQ(mesh.bakeCount(), 1);
  // The data directory starts empty, so the one file is what this bake wrote.
  EXPECT_EQ(cacheFiles(), 1u);
  const int polygons = mesh.polygonCount();
  load(2);
  EXPECT_EQ(mesh.bakeCount(), 2);
  load(1);
  EXPECT_TRUE(mesh.isBuilt());
  // The count goes 1, 2 and stays at 2: going back to environment 1 doesn't add a bake, although
  // environment 2 was loaded in between.
  EXPECT_EQ(mesh.bakeCount(), 2) << "the countryside's mesh came from its cache";
  // The same number of polygons shows that the mesh read back is the first environment's and not
  // the one left by the second.
  EXPECT_EQ(mesh.polygonCount(), polygons);
  EXPECT_EQ(cacheFiles(), 2u);
}

TEST_F(PlaceScene, TheLandIsDrawnSolidAndItsRiversCarryTheirBridges) {
  load(1);
  Ground ground = Ground::find();
  const PlaceLayout& layout = *ground.layout;
  const Place& place = content.places.of(1);
  auto* terrain = at("Ground/Terrain").getComponent<engine::MeshRenderer>();
  ASSERT_TRUE(terrain && terrain->customMesh());
  EXPECT_EQ(terrain->material().colour, place.colours.ground);
  ASSERT_FALSE(layout.roads.empty());
  for (std::size_t i = 0; i < layout.roads.size(); ++i) {
    auto* road =
        at("Ground/Roads/Road" + std::to_string(i + 1)).getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(road && road->customMesh());
    EXPECT_EQ(road->material().colour, place.colours.road);
  }
  // Level 1 crosses the river: the deck holds a car above the water, which is the game's.
  ASSERT_FALSE(layout.bridges.empty());
  const Bridge& bridge = layout.bridges.front();
  const glm::vec3 middle = 0.5f * (bridge.from + bridge.to);
  // Starts 10 above the middle of the deck and looks straight down, so the first hit is the top
  // that a car would drive on.
  auto deck = engine::Physics::raycast(middle + glm::vec3(0, 10, 0), {0, -1, 0}, 30.0f);
  ASSERT_TRUE(deck);
  EXPECT_NEAR(deck->point.y, ground.heightAt(middle.x, middle.z), 0.05f);
  EXPECT_GT(deck->point.y, layout.rivers.front().surface + 1.0f);
  auto water =
      engine::Physics::raycast(middle + glm::vec3(0, -0.7f, 0), {0, -1, 0}, 10.0f, ~0u, true);
  ASSERT_TRUE(water);
  EXPECT_NE(water->collider->gameObject().getComponent<game::WaterScripts>(), nullptr);
  EXPECT_GT(at("Ground/Scenery").transform().childCount(), 100);
}

TEST_F(PlaceScene, MudDragsOnABodyUntilItsLastColliderLeaves) {
  load(2);
  engine::GameObject& mud = at("Ground/Mud/Mud1");
  ASSERT_NE(mud.getComponent<MudDrag>(), nullptr);
  engine::GameObject& car = world.scene().createObject("Car");
  car.transform().setPosition(mud.transform().position() + glm::vec3(0, 1.0f, 0));
  car.addComponent<engine::BoxCollider>(glm::vec3(1.8f, 1.0f, 4.0f));
  // A second collider on the same body: the mud must count the body once, not once for each
  // collider. Adding its drag twice would fail the sum below.
  car.addComponent<engine::BoxCollider>(glm::vec3(1.0f, 0.5f, 1.0f), glm::vec3(0, 0.6f, 0));
  auto& body = car.addComponent<engine::Rigidbody>();
  // Set before the world runs, so the mud meets a body that has a drag of its own and must give
  // exactly that back.
  body.setDrag(0.05f);
  world.runFor(0.2);
  EXPECT_FLOAT_EQ(body.drag(), 0.05f + mud.getComponent<MudDrag>()->drag);
  // Moved 60 away in one go, so both colliders leave the mud and the last of them must take the
  // added drag away.
  car.transform().setPosition(mud.transform().position() + glm::vec3(0, 1.0f, 60));
  world.runFor(0.2);
  EXPECT_FLOAT_EQ(body.drag(), 0.05f);
}

}  // namespace
