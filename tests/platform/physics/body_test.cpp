/*
 * Steps small physics scenes and compares bodies and colliders with values worked out by hand.
 * Most tests place boxes with addBox, set gravity, forces or a pose, run a number of 0.02 s steps
 * and read position and velocity back. Impulses and velocity changes show up at once, whereas
 * continuous forces need a step to act. The later tests turn to collider bounds, the link from a
 * collider to its body, and ray queries that include or skip triggers.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using engine::BoxCollider;
using engine::ForceMode;
using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using engine::testkit::World;

namespace {

constexpr double kStep = 0.02;

// Returns a body owned by the scene, so the reference is good for as long as the World and the
// object exist. Its mass is 1 kg unless a test changes it.
Rigidbody& addBox(World& w, const char* name, glm::vec3 position) {
  GameObject& go = w.scene().createObject(name);
  go.transform().setPosition(position);
  go.addComponent<BoxCollider>();
  return go.addComponent<Rigidbody>();
}

TEST(Bodies, KinematicBodyIsHeldInPlaceThenFallsWhenReleased) {
  World world;
  Rigidbody& box = addBox(world, "box", {0, 5, 0});
  box.setKinematic(true);
  world.runFor(50 * kStep, kStep);
  EXPECT_FLOAT_EQ(box.transform().position().y, 5.0f);
  EXPECT_EQ(box.velocity(), glm::vec3(0.0f));

  box.setKinematic(false);
  world.runFor(25 * kStep, kStep);
  // Half a second of free fall from rest: about 1.23 m.
  EXPECT_NEAR(box.transform().position().y, 3.75f, 0.06f);
  EXPECT_NEAR(box.velocity().y, -4.9f, 0.1f);
}

TEST(Bodies, AKinematicBodyLetGoTakesAnImpulseAtOnce) {
  World world;
  Rigidbody& box = addBox(world, "box", {0, 5, 0});
  box.mass = 2.0f;
  box.setKinematic(true);
  world.runFor(5 * kStep, kStep);
  box.setKinematic(false);
  box.addForce({0, 10, 0}, ForceMode::Impulse);
  // 10 N s on 2 kg is 5 m/s, read before any step. The impulse must therefore act on the restored
  // mass as soon as the body is released.
  EXPECT_NEAR(box.velocity().y, 5.0f, 1e-4f) << "on its 2 kg, not lost on the held body";
}

TEST(Bodies, KinematicBodyFollowsItsTransformAndPushesBodies) {
  World world;
  Rigidbody& pusher = addBox(world, "pusher", {-2, 0, 0});
  pusher.setKinematic(true);
  Rigidbody& crate = addBox(world, "crate", {0, 0, 0});
  crate.setUseGravity(false);
  for (int i = 0; i < 50; ++i) {
    // Moving the transform is how a kinematic body is driven. Fifty moves of 0.05 m add 2.5 m,
    // from -2 to 0.5, and the crate in its path is pushed ahead.
    pusher.transform().translate({0.05f, 0, 0});
    world.step(kStep);
  }
  EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-4f);
  EXPECT_GT(crate.transform().position().x, 1.3f);
}

TEST(Bodies, ExplosionPushesAwayAndUpwardsWithinItsRadius) {
  World world;
  Rigidbody& near = addBox(world, "near", {5, 0, 0});
  Rigidbody& onTop = addBox(world, "onTop", {0, 0, 30});
  Rigidbody& far = addBox(world, "far", {25, 0, 0});
  for (Rigidbody* b : {&near, &onTop, &far}) b->setUseGravity(false);
  // The strength falls off with the true distance of 5 m, but the direction is taken from a point
  // 20 m lower, along (5, 20, 0). Measured from the lowered point the distance would be 20.6 m,
  // outside the radius.
  near.addExplosionForce(100, {0, 0, 0}, 20, 20, ForceMode::Impulse);
  far.addExplosionForce(100, {0, 0, 0}, 20, 20, ForceMode::Impulse);
  // The blast sits exactly on the body, so there is no direction to push in. It falls back to
  // straight up at full strength.
  onTop.addExplosionForce(100, {0, 0, 30}, 20, 0, ForceMode::Impulse);

  glm::vec3 v = near.velocity();
  EXPECT_NEAR(glm::length(v), 75.0f, 0.01f);  // 100 x (1 - 5/20) on 1 kg
  EXPECT_GT(v.x, 0.0f);
  EXPECT_GT(v.y, v.x);  // lifted: the blast acts as if 20 m lower
  EXPECT_NEAR(v.z, 0.0f, 1e-4f);
  // 25 m away with a radius of 20 m: out of reach, so nothing at all is applied.
  EXPECT_EQ(far.velocity(), glm::vec3(0.0f));
  EXPECT_NEAR(onTop.velocity().y, 100.0f, 0.01f);

  world.runFor(5 * kStep, kStep);
  EXPECT_GT(near.transform().position().x, 5.0f);
  EXPECT_GT(near.transform().position().y, 0.0f);
}

TEST(Bodies, ForceModesScaleByMassAndTime) {
  World world;
  Rigidbody& a = addBox(world, "a", {0, 0, 0});
  Rigidbody& b = addBox(world, "b", {5, 0, 0});
  for (Rigidbody* r : {&a, &b}) {
    r->setUseGravity(false);
    r->mass = 2.0f;
  }
  a.addForce({10, 0, 0}, ForceMode::Impulse);
  b.addForce({3, 0, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(a.velocity().x, 5.0f, 1e-4f);
  // A velocity change ignores the mass: 3 m/s on 2 kg as on any other.
  EXPECT_NEAR(b.velocity().x, 3.0f, 1e-4f);
  a.addForce({100, 0, 0}, ForceMode::Force);  // 100 N on 2 kg for one 0.02 s step: +1 m/s
  b.addForce({100, 0, 0}, ForceMode::Acceleration);
  world.step(kStep);
  EXPECT_NEAR(a.velocity().x, 6.0f, 1e-3f);
  // An acceleration ignores the mass too: 3 + 100 x 0.02 = 5 m/s.
  EXPECT_NEAR(b.velocity().x, 5.0f, 1e-3f);
}

TEST(Bodies, FallingBodyComesToRestOnATerrainMesh) {
  World world;
  // A shallow bowl, 20 m across, its lowest point at the origin.
  GameObject& terrain = world.scene().createObject("terrain");
  // The mesh starts at its corner and its 21 samples span 20 m. Shifting it by -10 brings the
  // lowest point, at local (10, 10), to the origin.
  terrain.transform().setPosition({-10, 0, -10});
  terrain.addComponent<engine::MeshCollider>(engine::heightfieldMesh(
      21, 21, 1.0f,
      [](float x, float z) { return 0.02f * ((x - 10) * (x - 10) + (z - 10) * (z - 10)); }));
  Rigidbody& box = addBox(world, "box", {1.0f, 4.0f, 0.5f});
  world.runFor(400 * kStep, kStep);
  EXPECT_LT(glm::length(box.velocity()), 0.05f);
  glm::vec3 at = box.transform().position();
  EXPECT_NEAR(at.y, 0.5f, 0.15f);
  EXPECT_LT(glm::length(glm::vec2(at.x, at.z)), 1.2f);
  // The ray starts at the box's centre, inside its collider, and is still expected to report the
  // terrain beneath it.
  auto below = Physics::raycast(at, {0, -1, 0}, 10);
  ASSERT_TRUE(below.has_value());
  EXPECT_EQ(below->collider->gameObject().name(), "terrain");
}

TEST(Bodies, TransformMovedByCodeTeleportsAndKeepsTheVelocity) {
  World world;
  Rigidbody& box = addBox(world, "box", {0, 0, 0});
  box.setUseGravity(false);
  box.setVelocity({2, 0, 0});
  world.runFor(10 * kStep, kStep);
  box.transform().setPosition({0, 10, 0});
  world.runFor(10 * kStep, kStep);
  // The teleport puts x back to 0, and 10 further steps at 2 m/s add 0.4 m. Without the reset x
  // would be 0.8.
  EXPECT_NEAR(box.transform().position().x, 0.4f, 1e-3f);
  EXPECT_NEAR(box.transform().position().y, 10.0f, 1e-4f);
  EXPECT_NEAR(box.velocity().x, 2.0f, 1e-4f);
}

TEST(Bodies, GlobalGravityAndTheGravitySwitch) {
  World world;
  Rigidbody& falls = addBox(world, "falls", {0, 0, 0});
  Rigidbody& floats = addBox(world, "floats", {5, 0, 0});
  floats.setUseGravity(false);
  world.runFor(50 * kStep, kStep);
  EXPECT_NEAR(falls.velocity().y, -9.81f, 0.01f);
  EXPECT_EQ(floats.velocity(), glm::vec3(0.0f));

  Physics::setGravity({0, 2, 0});
  EXPECT_EQ(Physics::gravity(), glm::vec3(0, 2, 0));
  world.runFor(50 * kStep, kStep);
  // Changing gravity affects bodies that already exist: one second at +2 turns -9.81 into -7.81.
  EXPECT_NEAR(falls.velocity().y, -7.81f, 0.01f);
}

TEST(Bodies, CentreOfMassOfACompoundFromItsColliders) {
  World world;
  GameObject& root = world.scene().createObject("root");
  root.addComponent<BoxCollider>();
  GameObject& arm = world.scene().createObject("arm", &root.transform());
  arm.transform().setLocalPosition({2, 0, 0});
  arm.addComponent<BoxCollider>();
  Rigidbody& body = root.addComponent<Rigidbody>();
  body.setUseGravity(false);
  world.step(kStep);
  // The child's collider counts towards the root's body. Two equal boxes at x = 0 and x = 2
  // balance at 1.
  EXPECT_NEAR(body.centerOfMass().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body.worldCenterOfMass().x, 1.0f, 1e-4f);

  // Spinning about the centre of mass leaves that point where it is.
  body.setAngularVelocity({0, 3, 0});
  world.runFor(20 * kStep, kStep);
  EXPECT_NEAR(body.worldCenterOfMass().x, 1.0f, 1e-3f);
  // The root itself swings around that point, so its pose and the local centre must be consistent
  // for the transformed point to stay put.
  EXPECT_NEAR(root.transform().transformPoint(body.centerOfMass()).x, 1.0f, 1e-3f);
}

}  // namespace

namespace {

TEST(Colliders, BoundsFollowTheObjectsPoseScaleAndTheCentre) {
  World world;
  GameObject& crate = world.scene().createObject("crate");
  crate.transform().setPosition({10, 0, 0});
  crate.transform().setLocalScale({2, 1, 1});
  auto& box = crate.addComponent<BoxCollider>(glm::vec3(2, 1, 1), glm::vec3(0, 1, 0));
  engine::Bounds b = box.bounds();
  EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
  EXPECT_NEAR(b.center.y, 1.0f, 1e-4f);
  // A size of 2 times a scale of 2 is 4 m across, and extents are half of that.
  EXPECT_NEAR(b.extents.x, 2.0f, 1e-3f);
  EXPECT_NEAR(b.extents.y, 0.5f, 1e-3f);
  EXPECT_TRUE(b.contains({11.9f, 1.2f, 0.0f}));

  // A sphere stays round: the largest scale axis scales its radius.
  auto& ball = crate.addComponent<engine::SphereCollider>(0.5f);
  // The z scale is 1, but the x scale of 2 is the largest, so the radius is 0.5 x 2 = 1 in all
  // directions.
  EXPECT_NEAR(ball.bounds().extents.z, 1.0f, 1e-3f);
  EXPECT_EQ(ball.attachedRigidbody(), nullptr);
  auto& body = crate.addComponent<Rigidbody>();
  // The collider was there before the body, so the link has to be found after creation and not
  // fixed when the collider is added.
  EXPECT_EQ(ball.attachedRigidbody(), &body);
}

TEST(Colliders, TheDocumentedApiCompilesAsWritten) {
  World world;
  GameObject& go = world.scene().createObject("thing");
  go.setTag("Player");
  go.setLayer(3);
  Rigidbody& body = go.addComponent<Rigidbody>();
  body.mass = 2.0f;
  body.setKinematic(body.isKinematic());
  body.setUseGravity(!body.useGravity());
  body.setVelocity(body.velocity());
  body.setAngularDrag(body.angularDrag());
  body.addForce({1, 0, 0});
  body.addExplosionForce(10, {0, 0, 0}, 5);
  engine::Collider& c = go.addComponent<engine::CapsuleCollider>(0.5f, 2.0f, glm::vec3{});
  c.setTrigger(!c.isTrigger());
  EXPECT_EQ(c.attachedRigidbody(), &body);
  // The mask ~0u accepts all layers, including layer 3 set above, and the final true lets the ray
  // hit triggers. The linecast below leaves that out and passes through the same capsule.
  std::optional<engine::RaycastHit> hit = Physics::raycast({0, 5, 0}, {0, -1, 0}, 10, ~0u, true);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &c);
  EXPECT_FALSE(Physics::linecast({0, 5, 0}, {0, -5, 0}).has_value());  // a trigger only
  Physics::setGravity(Physics::gravity());
}

}  // namespace
