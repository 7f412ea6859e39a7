/*
 * Steps a camera shake frame by frame and checks that it stays inside its envelope, fades on time
 * and leaves the camera where it was. One test has nothing else moving the camera, so the shaker
 * must take back its own offset; the other has a rig that rewrites the pose each frame. The watch
 * helper does the stepping and collects the worst case over the frames.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/packages/camera_shake/camera_shaker.h"
#include "platform/testkit/world.h"

using engine::CameraShaker;
using engine::CameraShakeState;
using engine::GameObject;
using engine::testkit::World;

namespace {

// Puts the camera back at its rig pose every frame, as a follow camera would.
struct Rig : engine::Behaviour {
  glm::vec3 pose{0, 5, -10};
  // Overwrites the whole local position, so an offset is visible after a frame only if the shaker
  // applies it later than this.
  void update() override { transform().setLocalPosition(pose); }
};

struct ShakeRun {
  float peakOffset = 0;      // largest position offset seen, in units
  bool withinBounds = true;  // never beyond magnitude x fade x influence
};

// Steps frame by frame, checking every frame's offset against the shake's envelope.
ShakeRun watch(World& world, CameraShaker& shaker, const engine::CameraShakeInstance& shake,
               int frames) {
  ShakeRun run;
  for (int i = 0; i < frames; ++i) {
    world.step(1.0 / 60);
    // Read after the step, so the fade matches the offset being checked. With magnitude 3 at full
    // fade the limit is 3 x 0.15 = 0.45 on each axis, and at half fade 0.225.
    float bound = shake.magnitude * shake.currentFade() * 0.15f + 1e-5f;
    glm::vec3 p = shaker.positionOffset();
    // Accumulates with &=, so one frame out of bounds is remembered to the end.
    run.withinBounds &= std::abs(p.x) <= bound && std::abs(p.y) <= bound && std::abs(p.z) <= bound;
    run.peakOffset = std::max(run.peakOffset, glm::length(p));
  }
  return run;
}

TEST(CameraShake, OneShotFadesInThenOutToNothing) {
  World world;
  GameObject& camera = world.scene().createObject("Camera");
  camera.transform().setPosition({1, 2, 3});
  auto& shaker = camera.addComponent<CameraShaker>();
  auto shake = shaker.shakeOnce(3, 4, 0.1f, 1.0f);

  ShakeRun fadeIn = watch(world, shaker, *shake, 6);  // 0.1 s
  EXPECT_NEAR(shake->currentFade(), 1.0f, 1e-3f);
  // 30 frames are 0.5 s, half of the 1.0 s fade-out.
  ShakeRun halfway = watch(world, shaker, *shake, 30);
  EXPECT_EQ(shake->state(), CameraShakeState::FadingOut);
  EXPECT_NEAR(shake->currentFade(), 0.5f, 1e-3f);
  // 30 frames finish the fade-out, and one more allows for rounding in the summed time.
  ShakeRun tail = watch(world, shaker, *shake, 31);

  EXPECT_TRUE(fadeIn.withinBounds && halfway.withinBounds && tail.withinBounds);
  EXPECT_GT(halfway.peakOffset, 0.01f) << "it does shake";
  // The handle can still be read after the shaker has dropped the shake from its list.
  EXPECT_EQ(shake->state(), CameraShakeState::Inactive);
  EXPECT_TRUE(shaker.shakes().empty());
  EXPECT_EQ(shaker.positionOffset(), glm::vec3(0.0f));
  EXPECT_LT(glm::distance(camera.transform().position(), {1, 2, 3}), 1e-5f);
  EXPECT_LT(engine::angle(camera.transform().rotation(), engine::identityRotation()), 1e-3f);
}

TEST(CameraShake, RidesOnTopOfWhatPlacesTheCamera) {
  World world;
  GameObject& camera = world.scene().createObject("Camera");
  auto& rig = camera.addComponent<Rig>();
  auto& shaker = camera.addComponent<CameraShaker>();
  shaker.shakeOnce(3, 4, 0.1f, 1.0f);
  world.runFor(0.3);
  EXPECT_GT(glm::distance(camera.transform().localPosition(), rig.pose), 0.0f);
  // Each axis is limited to 0.45, so the offset's length is at most 0.45 x sqrt(3). 1.74 is that
  // root rounded up.
  EXPECT_LT(glm::distance(camera.transform().localPosition(), rig.pose), 3 * 0.15f * 1.74f);
  // 1.3 s in all, past the 1.1 s that the fade-in and fade-out take together.
  world.runFor(1.0);
  EXPECT_EQ(camera.transform().localPosition(), rig.pose) << "no offset left behind";
}

}  // namespace
