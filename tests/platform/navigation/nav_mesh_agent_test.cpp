/*
 * Plans and walks paths over a mesh baked from the scene's NavMeshSource components. The fixture
 * lays out a floor and a wall, and tests add agents, give them a destination and read back
 * corners, steering and position. Nobody calls a bake: the mesh is brought up to date when it is
 * queried, after sources were added or destroyed. An agent either moves its object itself or, with
 * updatePosition off, just plans while other code moves the object.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_source.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::NavGeometry;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshSource;
using engine::NavPathStatus;
using engine::testkit::World;

namespace {

// A 30 x 30 floor split by a wall from x = -15 to 5 along z = 0; the way from the south
// half to the north half goes round the wall's east end.
class NavScene : public ::testing::Test {
 protected:
  // Start and goal mirror each other across the wall at the same x, so the straight line between
  // them, 16 long, is blocked.
  static constexpr glm::vec3 kSouth{-5, 0, -8};
  static constexpr glm::vec3 kNorth{-5, 0, 8};

  void SetUp() override {
    // Centred on the origin, so the floor's edges lie at 15 and -15 on both axes.
    addFloor("Floor", NavGeometry::plane(30, 30));
    wall = &world.scene().createObject("Wall");
    wall->transform().setPosition({-5, 1, 0});
    // The box is centred on the wall's position, so it covers x from -15 to 5, y from 0 to 2 and z
    // from -0.5 to 0.5. The last argument makes it an obstacle that cuts the floor and not a
    // surface to walk on.
    wall->addComponent<NavMeshSource>(glm::vec3{20, 2, 1}, glm::vec3{}, true);
  }

  GameObject& addFloor(const char* name, NavGeometry geometry, glm::vec3 at = {}) {
    GameObject& floor = world.scene().createObject(name);
    floor.transform().setPosition(at);
    floor.addComponent<NavMeshSource>(std::move(geometry));
    return floor;
  }

  NavMeshAgent& addAgent(glm::vec3 at, bool updatePosition = true) {
    GameObject& go = world.scene().createObject("Agent");
    go.transform().setPosition(at);
    auto& agent = go.addComponent<NavMeshAgent>();
    // Set before the first step, so a planning agent never gets to move its object.
    agent.updatePosition = updatePosition;
    return agent;
  }

  // Heights on the mesh sit up to a voxel above the floor, so compare on the ground plane.
  static float flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
  }
  // No western bound is needed, since the wall reaches the floor's edge there.
  static bool insideWall(glm::vec3 p) { return p.x < 5.0f && std::abs(p.z) < 0.5f; }

  World world;
  GameObject* wall = nullptr;
};

TEST_F(NavScene, PathGoesRoundTheObstacleAndSteersAlongIt) {
  NavMeshAgent& agent = addAgent(kSouth);
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.setDestination(kNorth));
  // The path is ready as soon as setDestination returns; no step is needed in between.
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);

  const auto corners = agent.pathCorners();
  // A straight path has two corners, start and end, so a way round needs at least one more.
  ASSERT_GE(corners.size(), 3u);
  EXPECT_LT(flat(corners.back(), kNorth), 0.05f);
  bool roundTheEnd = false;
  for (const auto& c : corners) roundTheEnd |= c.x > 5.0f && std::abs(c.z) < 1.5f;
  EXPECT_TRUE(roundTheEnd);
  // Going by (5.5, 0) costs about 13.2 for each half, 26.4 in all. The 0.5 taken off allows for
  // the route cutting the corner a little differently.
  EXPECT_GT(agent.remainingDistance(), 2 * glm::distance(kSouth, glm::vec3{5.5f, 0, 0}) - 0.5f);

  glm::vec3 v = agent.desiredVelocity();
  EXPECT_NEAR(glm::length(v), agent.speed, 1e-3f);
  glm::vec3 toward = glm::normalize(agent.steeringTarget() - agent.nextPosition());
  // A dot product above 0.999 keeps the two directions within 3 degrees of each other.
  EXPECT_GT(glm::dot(glm::normalize(v), toward), 0.999f);
  EXPECT_GT(v.x, 0.0f) << "heads east, for the gap, not north into the wall";
}

TEST_F(NavScene, OffTheMeshNothingIsPlanned) {
  // z = 40 is 25 beyond the floor's edge, too far to be placed on the mesh.
  NavMeshAgent& agent = addAgent({0, 0, 40});
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.setDestination(kNorth));
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.desiredVelocity(), glm::vec3(0.0f));
  // The obstacle's footprint is carved out too, not left as an island inside it.
  EXPECT_FALSE(NavMesh::get().nearest({-5, 0, 0}, {0.2f, 1.0f, 0.2f}));
}

TEST_F(NavScene, AgentWalksToTheDestinationWithoutCrossingTheWall) {
  NavMeshAgent& agent = addAgent(kSouth);
  ASSERT_TRUE(agent.setDestination(kNorth));
  engine::Transform& t = agent.transform();
  bool crossed = false;
  bool arrived = world.runUntil(
      [&] {
        // The condition is evaluated again and again during the run, so it also serves to sample
        // the position; |= keeps a single crossing on record.
        crossed |= insideWall(t.position());
        return agent.remainingDistance() < 1e-3f;
      },
      30.0);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(crossed);
  EXPECT_LT(flat(t.position(), kNorth), 0.05f);
  // On arrival the agent must stop asking for movement, or it would push past the goal.
  EXPECT_EQ(agent.desiredVelocity(), glm::vec3(0.0f));
}

TEST_F(NavScene, PlannerAgentStaysPutAndFollowsItsObject) {
  NavMeshAgent& agent = addAgent(kSouth, false);
  ASSERT_TRUE(agent.setDestination(kNorth));
  world.runFor(0.5);
  // Compared exactly, because the agent must not write to the transform at all, not even to settle
  // it on the mesh.
  EXPECT_EQ(agent.transform().position(), kSouth);
  EXPECT_GT(glm::distance(agent.nextPosition(), kSouth), 0.5f) << "the simulation walks on";

  // Pinned to a vehicle that drove to the east gap: the plan starts from there now.
  glm::vec3 gap{10, 0, -2};
  agent.transform().setPosition(gap);
  // Read without a step in between: moving the object carries the simulated position along at
  // once.
  EXPECT_LT(flat(agent.nextPosition(), gap), 0.05f);
  glm::vec3 v = agent.desiredVelocity();
  EXPECT_GT(v.z, 0.0f);
  EXPECT_LT(v.x, 0.0f) << "from the gap the way turns west towards the goal";
}

TEST_F(NavScene, ChangedSourcesRebakeOnTheNextQuery) {
  NavMeshAgent& agent = addAgent(kSouth);
  ASSERT_TRUE(agent.setDestination(kNorth));
  ASSERT_GE(agent.pathCorners().size(), 3u);

  engine::destroy(*wall);
  world.step();
  ASSERT_TRUE(agent.setDestination(kNorth));
  // What remains is the start and the goal.
  EXPECT_EQ(agent.pathCorners().size(), 2u) << "straight across once the wall is gone";
}

TEST_F(NavScene, UnreachableDestinationGivesAPartialPath) {
  // The island covers x from 37 to 43, which leaves a gap of 22 to the floor's edge at 15.
  addFloor("Island", NavGeometry::plane(6, 6), {40, 0, 0});
  NavMeshAgent& agent = addAgent(kSouth);
  // A goal that can't be reached still counts as accepted; pathStatus is what tells a partial path
  // from a complete one.
  ASSERT_TRUE(agent.setDestination({40, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
  EXPECT_LT(agent.pathCorners().back().x, 15.0f) << "ends at the floor's edge";
}

TEST(NavMeshEmpty, WithoutSourcesThereIsNoMesh) {
  World world;
  GameObject& go = world.scene().createObject("Agent");
  auto& agent = go.addComponent<NavMeshAgent>();
  EXPECT_FALSE(NavMesh::get().isBuilt());
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_EQ(NavMesh::get().calculatePath({0, 0, 0}, {1, 0, 1}).status, NavPathStatus::Invalid);
  // Stepping an agent that has no mesh must neither fail nor move its object.
  world.step();
  EXPECT_EQ(go.transform().position(), glm::vec3(0.0f));
}

}  // namespace
