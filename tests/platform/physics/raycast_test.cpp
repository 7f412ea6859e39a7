/*
 * Casts rays and lines against small scenes and checks which collider is hit and how far away. A
 * shared layout puts a trigger, a vehicle and a wall in a row along Z, and a table lists casts
 * against it with the expected result. The casts take no world as an argument, so the table keeps
 * them as lambdas that run only after the test has built its World and the layout. Separate tests
 * look at the order of several hits, moved colliders, changed layers and a very large box.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using engine::testkit::World;

namespace {

constexpr int kVehicleLayer = 8;
constexpr std::uint32_t kAll = ~0u;
// All ones with bit 8 cleared. Bit n of a mask admits layer n, so this still lets the wall on
// layer 2 through.
constexpr std::uint32_t kNotVehicle = ~(1u << kVehicleLayer);

// Along +Z from the origin: a trigger volume at z = 3, a vehicle (a body on its own layer
// with a child collider) at z = 6, a wall at z = 10 on layer 2.
struct Range {
  // The faces towards the origin lie half a box depth before the centres: 3 - 0.5 = 2.5, 6 - 1 = 5
  // and 10 - 0.5 = 9.5. The table's distances come from these sizes and positions, so change them
  // together.
  explicit Range(World& w) {
    GameObject& trigger = w.scene().createObject("trigger");
    trigger.transform().setPosition({0, 0, 3});
    trigger.addComponent<BoxCollider>(glm::vec3(2, 2, 1)).setTrigger(true);

    GameObject& vehicle = w.scene().createObject("vehicle");
    vehicle.setLayer(kVehicleLayer);
    vehicle.transform().setPosition({0, 0, 6});
    vehicle.addComponent<Rigidbody>().setKinematic(true);
    GameObject& body = w.scene().createObject("body", &vehicle.transform());
    // The child needs the layer itself, because masks are matched against the object that holds
    // the collider.
    body.setLayer(kVehicleLayer);
    body.addComponent<BoxCollider>(glm::vec3(2, 1, 2));

    GameObject& wall = w.scene().createObject("wall");
    wall.setLayer(2);
    wall.transform().setPosition({0, 0, 10});
    wall.addComponent<BoxCollider>(glm::vec3(4, 4, 1));
  }
};

struct RayCase {
  const char* name;
  std::function<std::optional<engine::RaycastHit>()> cast;
  const char* expected;  // name of the hit object, or "" for no hit
  float distance;
};
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class Rays : public ::testing::TestWithParam<RayCase> {};

TEST_P(Rays, HitTheExpectedCollider) {
  World world;
  Range range(world);
  std::optional<engine::RaycastHit> hit = GetParam().cast();
  // An empty name means a miss, and the test must stop here because there is no hit to read.
  if (!*GetParam().expected) {
    EXPECT_FALSE(hit.has_value());
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), GetParam().expected);
  EXPECT_NEAR(hit->distance, GetParam().distance, 1e-3f);
  // The rays start at z = 0 and run straight along +Z, so the z of the hit point equals the
  // distance. This holds for the direction scaled by 7 too.
  EXPECT_NEAR(hit->point.z, GetParam().distance, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

const glm::vec3 kOrigin{0, 0, 0};
const glm::vec3 kAhead{0, 0, 1};

// Triggers are left out unless the last argument is true, so a plain cast passes the trigger at
// 2.5 and stops at 5.
const RayCase kRays[] = {
    {"SkipsTriggersAndHitsTheVehicle", [] { return Physics::raycast(kOrigin, kAhead, 100); },
     "body", 5.0f},
    {"HitsTriggersWhenAsked", [] { return Physics::raycast(kOrigin, kAhead, 100, kAll, true); },
     "trigger", 2.5f},
    {"MaskIgnoresTheVehicleOwnColliders",
     [] { return Physics::raycast(kOrigin, kAhead, 100, kNotVehicle); }, "wall", 9.5f},
    {"MaskWithoutTheWallLayerMissesEverything",
     [] { return Physics::raycast(kOrigin, kAhead, 100, 1u << 0); }, "", 0},
    {"StopsAtMaxDistance", [] { return Physics::raycast(kOrigin, kAhead, 4.9f); }, "", 0},
    {"UnnormalisedDirectionMeasuresInMetres",
     [] { return Physics::raycast(kOrigin, kAhead * 7.0f, 100); }, "body", 5.0f},
    {"ZeroDirectionHitsNothing", [] { return Physics::raycast(kOrigin, {}, 100); }, "", 0},
    {"LinecastSkipsTriggers",
     [] {
       return Physics::linecast(kOrigin, {0, 0, 20});
     },
     "body", 5.0f},
    {"LinecastEndingShortOfTheVehicle",
     [] {
       // Ends 0.1 before the vehicle's front face at z = 5.
       return Physics::linecast(kOrigin, {0, 0, 4.9f});
     },
     "", 0},
    {"LinecastWithMask",
     [] {
       return Physics::linecast(kOrigin, {0, 0, 20}, kNotVehicle);
     },
     "wall", 9.5f},
};

// The prefix names this suite Physics/Rays, which keeps it apart from the plain tests in Rays;
// those use another fixture class, and googletest doesn't allow two in one suite. The case names
// become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Physics, Rays, ::testing::ValuesIn(kRays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rays, RaycastAllListsEveryHitNearestFirst) {
  World world;
  Range range(world);
  auto hits = Physics::raycastAll(kOrigin, kAhead, 100, kAll, true);
  std::vector<std::string> names;
  for (const auto& hit : hits) names.push_back(hit.collider->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"trigger", "body", "wall"}));
}

TEST(Rays, SeeCollidersMovedAndScaledByCode) {
  World world;
  Range range(world);
  // Steps once with the wall in its first place, so the next step has to pick up a change to a
  // collider already in use.
  world.step(0.02);
  GameObject* wall = world.find("wall");
  wall->transform().setPosition({0, 0, 20});
  wall->transform().setLocalScale({1, 1, 3});
  world.step(0.02);
  auto hit = Physics::raycast(kOrigin, kAhead, 100, kNotVehicle);
  ASSERT_TRUE(hit.has_value());
  // The scale makes the wall 3 deep, so its front face is at 20 - 1.5 = 18.5.
  EXPECT_NEAR(hit->distance, 18.5f, 1e-3f);
}

TEST(Rays, LayerChangesApplyAtOnce) {
  World world;
  Range range(world);
  // No step follows, so the cast itself must see the new layer. The parent stays on layer 8, which
  // shows that its layer doesn't hide the child's collider; otherwise the ray would go on to the
  // wall.
  world.find("vehicle/body")->setLayer(3);
  auto hit = Physics::raycast(kOrigin, kAhead, 100, kNotVehicle);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), "body");
}

}  // namespace

namespace {

// A ground plate two kilometres wide: the surface is where it is, wherever the ray lands.
TEST(Rays, HitALargeGroundPlateAtItsSurface) {
  World world;
  GameObject& ground = world.scene().createObject("ground");
  // The centre offset of -0.5 puts the top of the 1 m thick plate at y = 0, half a metre below
  // where the rays start.
  ground.addComponent<BoxCollider>(glm::vec3(2000, 1, 2000), glm::vec3(0, -0.5f, 0));
  for (float x : {0.0f, 1.0f, 10.0f, 100.0f, 900.0f}) {
    auto hit = Physics::raycast({x, 0.5f, 3}, {0, -1, 0}, 1.0f);
    ASSERT_TRUE(hit.has_value()) << "at x = " << x;
    EXPECT_NEAR(hit->distance, 0.5f, 1e-3f) << "at x = " << x;
  }
}

}  // namespace
