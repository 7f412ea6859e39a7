// What the renderer decides to draw, without a GPU: layer and draw distances, the wheels
// at their colliders' poses, the quality levels and the particles they allow.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/media/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/quality_settings.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera_view.h"
#include "platform/render/particle_field.h"
#include "platform/render/render_quality.h"
#include "platform/render/scene_items.h"
#include "platform/testkit/world.h"

namespace {

using engine::GameObject;

// Each test gets a fresh world with one camera at the origin. It adds its objects in a BuildScope,
// steps the world where physics or removal matters, and then calls gather to see what would be
// drawn.
class SceneItemsTest : public ::testing::Test {
 protected:
  SceneItemsTest() {
    engine::Engine::BuildScope scope(world.engine());
    GameObject& eye = world.scene().createObject("Eye");
    eye.setTag("MainCamera");
    camera = &eye.addComponent<engine::Camera>();
  }

  // The view is made anew on each call, so changes to the camera or the scene since the last one
  // count. The world is not stepped here. The matrix is projection times view, which takes a point
  // through the view first.
  engine::SceneContents gather(float drawDistance = 1000.0f) {
    const engine::CameraView view = engine::CameraView::of(*camera, 16.0f / 9.0f);
    return engine::gatherScene(*camera, {view.position, view.projection * view.view, drawDistance},
                               meshes, 0.0f);
  }

  engine::testkit::World world;
  engine::Camera* camera = nullptr;
  // One library serves every gather of a test: items point at its meshes, and the tests compare
  // those addresses.
  engine::MeshLibrary meshes;
};

TEST_F(SceneItemsTest, ALayerIsDrawnOnlyWithinItsCullDistanceTheDrawDistanceAndTheView) {
  // Value-initialised to zero, which stands for no distance of its own, as the rows for layer 15
  // show.
  engine::Camera::LayerDistances distances{};
  distances[16] = 80.0f;
  camera->setLayerCullDistances(distances);
  struct Case {
    int layer;
    glm::vec3 at;
    float drawDistance;
    bool drawn;
  };
  const Case cases[] = {
      {16, {0, 0, 78}, 1000, true},     // inside its layer's distance
      {16, {0, 0, 82}, 1000, false},    // past it
      {15, {0, 0, 500}, 1000, true},    // no distance of its own: out to the far plane
      {15, {0, 0, 1200}, 1000, false},  // past the far plane
      {15, {0, 0, 500}, 400, false},    // past the quality's draw distance
      {16, {0, 0, 78}, 60, false},      // the shorter of the two holds
      {15, {0, 0, -20}, 1000, false},   // behind the camera
  };
  for (const Case& c : cases) {
    GameObject* box;
    {
      engine::Engine::BuildScope scope(world.engine());
      box = &world.scene().createObject("Box");
      box->setLayer(c.layer);
      box->transform().setPosition(c.at);
      box->addComponent<engine::MeshRenderer>("cube");
    }
    // The box is the only thing with a renderer, so the count is 0 or 1.
    EXPECT_EQ(gather(c.drawDistance).items.size(), c.drawn ? 1u : 0u)
        << "layer " << c.layer << " at " << c.at.z << " draw distance " << c.drawDistance;
    engine::destroy(*box);
    // The step carries out the removal, so the next case does not count this box as well.
    world.step();
  }
}

TEST_F(SceneItemsTest, TerrainIsKeptByItsNearestPointNotItsFarOriginAndSentByTiles) {
  // A 400 m heightfield whose corner (its origin) lies 360 m away, passing under the eye.
  auto terrain = std::make_shared<const engine::TriangleMesh>(
      engine::heightfieldMesh(5, 5, 100.0f, [](float, float) { return 0.0f; }));
  {
    engine::Engine::BuildScope scope(world.engine());
    GameObject& ground = world.scene().createObject("Ground");
    // The ground spans x from -200 to 200 and z from -300 to 100, two metres below the eye. Its
    // origin is sqrt(200² + 300²), about 360 m, away and beyond the draw distance of 250 used
    // below, so judging by the origin would drop ground that lies underfoot.
    ground.transform().setPosition({-200.0f, -2.0f, -300.0f});
    ground.addComponent<engine::MeshRenderer>("cube").setCustomMesh(terrain);
  }
  const engine::SceneContents scene = gather(250.0f);
  ASSERT_FALSE(scene.items.empty());
  // Asking for the same mesh again gives the tiles that gather used, so the items' pointers must
  // fall inside this array.
  const engine::MeshLibrary::Tiles& tiles = meshes.custom(terrain);
  float nearest = 1e9f;
  for (const engine::SceneItem& item : scene.items) {
    EXPECT_TRUE(item.mesh >= tiles.data() && item.mesh < tiles.data() + tiles.size());
    nearest = std::min(nearest, item.distance);
  }
  // The nearest point is straight down, at the 2 m the ground was lowered.
  EXPECT_NEAR(nearest, 2.0f, 1e-3f);
  // Only the tiles in front of the eye are sent.
  EXPECT_LT(scene.items.size(), tiles.size());
  std::size_t triangles = 0;
  for (const engine::MeshLibrary::Entry& tile : tiles) triangles += tile.triangles.indices.size();
  EXPECT_EQ(triangles, terrain->indices.size());  // every triangle in exactly one tile
}

TEST_F(SceneItemsTest, EveryWheelIsATyreAtItsCollidersPoseWithSteerAndSpin) {
  GameObject* car;
  {
    engine::Engine::BuildScope scope(world.engine());
    GameObject& floor = world.scene().createObject("Floor");
    floor.addComponent<engine::BoxCollider>(glm::vec3(100, 1, 100), glm::vec3(0, -0.5f, 0));
    car = &world.scene().createObject("Car");
    car->transform().setPosition({0, 0.5f, 15});
    engine::vehicle::buildCar(*car);
  }
  std::vector<engine::WheelCollider*> wheels =
      car->getComponentsInChildren<engine::WheelCollider>();
  ASSERT_EQ(wheels.size(), 4u);
  // A second without input lets the car settle. Half a second of throttle and steering then turns
  // the wheels, so their rotation is no longer a trivial one.
  world.runFor(1.0);
  car->getComponent<engine::vehicle::CarController>()->setPlayerInput({.throttle = 1, .steer = 1});
  world.runFor(0.5);

  // Counts the tyres drawn at the wheel's position and checks their orientation and size on the
  // way. The scene is a parameter because it is asked again after the scene has changed.
  const auto tyresAt = [&](const engine::WheelCollider& wheel, const engine::SceneContents& scene) {
    glm::vec3 position;
    glm::quat rotation;
    wheel.getWorldPose(position, rotation);
    int found = 0;
    for (const engine::SceneItem& item : scene.items) {
      // The library keeps one mesh per shape, so the address tells a tyre from the car's other
      // parts.
      if (item.mesh != &meshes.shape("tyre")) continue;
      // Column 3 of the model matrix is the position. Tyres of the other wheels are farther off
      // than this and are passed over.
      if (glm::length(glm::vec3(item.model[3]) - position) > 1e-4f) continue;
      // The tyre's axle and its spokes turn with the collider's rotation.
      for (int axis = 0; axis < 3; ++axis) {
        // Column `axis` of the model is that local axis in world space, still scaled, so it is
        // normalised before the comparison. A dot product above 0.9999 allows less than one
        // degree.
        const glm::vec3 expected = rotation * glm::vec3(glm::mat3(1.0f)[axis]);
        EXPECT_GT(glm::dot(glm::normalize(glm::vec3(item.model[axis])), expected), 0.9999f);
      }
      // The column's length is the scale along that axis: the mesh is one unit across and is
      // stretched to the wheel's diameter.
      EXPECT_NEAR(glm::length(glm::vec3(item.model[1])), 2.0f * wheel.radius, 1e-4f);
      ++found;
    }
    return found;
  };
  // Gathered with no step in between, so the items and the colliders' poses are of the same
  // moment.
  const engine::SceneContents scene = gather();
  for (engine::WheelCollider* wheel : wheels) EXPECT_EQ(tyresAt(*wheel, scene), 1);
  // The front wheel's pose really is steered and the wheels have rolled, so the check
  // above means it.
  glm::vec3 position;
  glm::quat steered;
  wheels[0]->getWorldPose(position, steered);
  // Spinning does not move the axle, the local x axis, so its angle to the car's right is steering
  // alone. A dot product below 0.95 means more than 18 degrees.
  EXPECT_LT(glm::dot(steered * glm::vec3(1, 0, 0), car->transform().right()), 0.95f);
  EXPECT_GT(std::abs(wheels[2]->angularVelocity()), 1.0f);

  // A wheel that draws itself is left to its own renderer.
  {
    engine::Engine::BuildScope scope(world.engine());
    wheels[1]->gameObject().addComponent<engine::MeshRenderer>("wheel");
  }
  // Gathered again, because `scene` dates from before the renderer was added.
  EXPECT_EQ(tyresAt(*wheels[1], gather()), 0);
}

TEST(RenderQualityTest, HigherLevelsDrawMorePixelsFartherWithMoreParticles) {
  engine::testkit::World world;
  const glm::ivec2 window{1280, 720};
  // Starts at 1 because each level is compared with the one below it.
  for (int level = 1; level < static_cast<int>(engine::QualitySettings::names().size()); ++level) {
    const engine::RenderQuality lower = engine::RenderQuality::forLevel(level - 1);
    const engine::RenderQuality higher = engine::RenderQuality::forLevel(level);
    // Neighbouring levels may draw the same number of pixels, but the distance and the particle
    // cap have to grow strictly.
    EXPECT_GE(higher.scenePixels(window).x, lower.scenePixels(window).x) << level;
    EXPECT_GT(higher.drawDistance, lower.drawDistance) << level;
    EXPECT_GT(higher.particleCap, lower.particleCap) << level;
  }
  EXPECT_LT(engine::RenderQuality::forLevel(0).scenePixels(window).x, window.x);
  EXPECT_EQ(engine::RenderQuality::forLevel(6).scenePixels(window), window);
  // Scaling down must not shrink a tiny window to nothing, while an empty one stays empty.
  EXPECT_EQ(engine::RenderQuality::forLevel(0).scenePixels({1, 1}), glm::ivec2(1, 1));
  EXPECT_EQ(engine::RenderQuality::forLevel(0).scenePixels({0, 0}), glm::ivec2(0, 0));

  // The level the game sets is the one drawn.
  engine::QualitySettings::setQualityLevel(2);
  EXPECT_EQ(engine::RenderQuality::current().particleCap,
            engine::RenderQuality::forLevel(2).particleCap);
  engine::QualitySettings::setQualityLevel(6);
  EXPECT_EQ(engine::RenderQuality::current().scenePixels(window), window);
}

TEST(ParticleFieldTest, EmittersStayUnderTheCapFadeWhenStoppedAndRepeatExactly) {
  engine::testkit::World world;
  std::vector<const engine::ParticleSystem*> emitters;
  {
    engine::Engine::BuildScope scope(world.engine());
    for (const char* name : {"WheelSmoke", "Rain"}) {
      auto& emitter = world.scene().createObject(name).addComponent<engine::ParticleSystem>();
      // Two emitters at 500 a second ask for far more than the 90 particles allowed, so the cap is
      // really put to work.
      emitter.setRateOverTime(500.0f);
      emitters.push_back(&emitter);
    }
  }
  world.step();
  // Two separate fields get the same emitters, steps and cap, so whatever chance they use has to
  // come out alike.
  engine::ParticleField field, again;
  // The 90 is one cap for the whole field, shared by both emitters.
  const auto run = [&](engine::ParticleField& f, int frames) {
    for (int i = 0; i < frames; ++i) f.update(emitters, 1.0f / 60, 90);
  };
  run(field, 120);
  run(again, 120);
  EXPECT_GT(field.liveCount(), 0);
  EXPECT_LE(field.liveCount(), 90);
  engine::ShapeMesh quads, sameQuads;
  field.appendQuads({1, 0, 0}, {0, 1, 0}, quads);
  again.appendQuads({1, 0, 0}, {0, 1, 0}, sameQuads);
  // Each live particle adds one quad of four vertices. The sizes are asserted before the loop
  // indexes both lists.
  ASSERT_EQ(quads.vertices.size(), 4u * static_cast<std::size_t>(field.liveCount()));
  ASSERT_EQ(quads.vertices.size(), sameQuads.vertices.size());
  // Positions are compared exactly, with no tolerance: repeating means the same bits.
  for (std::size_t i = 0; i < quads.vertices.size(); ++i)
    ASSERT_EQ(quads.vertices[i].position, sameQuads.vertices[i].position) << i;

  // The list holds const pointers because the field only reads the emitters. The objects
  // themselves are not const, so the cast may be used to switch them off.
  for (const engine::ParticleSystem* emitter : emitters)
    const_cast<engine::ParticleSystem*>(emitter)->setEmissionEnabled(false);
  // 240 frames of 1/60 make four seconds, in which the live particles run out and no new ones
  // come.
  run(field, 60 * 4);
  EXPECT_EQ(field.liveCount(), 0);
}

}  // namespace
