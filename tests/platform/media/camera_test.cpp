/*
 * Checks which camera Camera::main picks, which layers a camera draws at which distance, and how
 * far the field of view can be set. Camera::main is looked up afresh from tag, enabled state and
 * active object, so switching those is enough to change the answer.
 */
#include <gtest/gtest.h>

#include "platform/media/camera.h"
#include "platform/testkit/world.h"

using engine::Camera;
using engine::GameObject;
using engine::testkit::World;

namespace {

Camera& camera(World& world, const char* name, const char* tag) {
  GameObject& object = world.scene().createObject(name);
  object.setTag(tag);
  return object.addComponent<Camera>();
}

TEST(CameraTest, MainIsTheEnabledMainCameraOnAnActiveObject) {
  World world;
  EXPECT_EQ(Camera::main(), nullptr);
  // An enabled camera doesn't count as main without the MainCamera tag.
  camera(world, "Minimap", "Untagged");
  EXPECT_EQ(Camera::main(), nullptr);

  Camera& cutScene = camera(world, "CutScene", "MainCamera");
  Camera& vehicle = camera(world, "Vehicle", "MainCamera");
  // Both qualify at this point, and the one created first is returned.
  EXPECT_EQ(Camera::main(), &cutScene);
  cutScene.setEnabled(false);
  EXPECT_EQ(Camera::main(), &vehicle);
  vehicle.gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  cutScene.setEnabled(true);
  EXPECT_EQ(Camera::main(), &cutScene);
}

TEST(CameraTest, LayerCullDistancesShortenSingleLayers) {
  World world;
  Camera& view = camera(world, "Main", "MainCamera");
  // The braces set all distances to 0, so the three layers below are the shortened ones.
  Camera::LayerDistances distances{};
  distances[14] = 120;
  distances[16] = 80;
  distances[21] = 60;
  view.setLayerCullDistances(distances);

  // The limit is inclusive: 80 is still drawn, 80.5 is not.
  EXPECT_TRUE(view.draws(16, 80));
  EXPECT_FALSE(view.draws(16, 80.5f));
  EXPECT_TRUE(view.draws(15, 999));  // 0: out to the far plane
  EXPECT_FALSE(view.draws(15, 1001));
  EXPECT_FALSE(view.draws(14, 0.1f));  // nearer than the near plane
  // Clears bit 14 alone. Distance 10 lies within that layer's limit of 120, so it is the mask that
  // hides it.
  view.setCullingMask(~(1u << 14));
  EXPECT_FALSE(view.draws(14, 10));
  // Layers run from 0 to 31, one per mask bit; 32 has no bit and is not drawn.
  EXPECT_FALSE(view.draws(32, 10));
}

TEST(CameraTest, FieldOfViewStaysAValidAngle) {
  World world;
  Camera& view = camera(world, "Main", "MainCamera");
  EXPECT_FLOAT_EQ(view.fieldOfView(), 60.0f);
  view.setFieldOfView(20.0f);
  EXPECT_FLOAT_EQ(view.fieldOfView(), 20.0f);
  // Angles are clamped to 1 to 179 degrees, so neither 0 nor 500 gets through.
  view.setFieldOfView(0.0f);
  EXPECT_FLOAT_EQ(view.fieldOfView(), 1.0f);
  view.setFieldOfView(500.0f);
  EXPECT_FLOAT_EQ(view.fieldOfView(), 179.0f);
}

}  // namespace
