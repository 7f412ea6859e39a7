// The renderer in a real OpenGL 3.3 context (Mesa's software renderer on an X display):
// scene-built triangles show where their object is, and a lower quality draws fewer
// pixels that still fill the window.
#include <gtest/gtest.h>

#include <memory>

#include "gl_display.h"
#include "gl_leaks.h"
#include "platform/core/engine.h"
#include "platform/media/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/quality_settings.h"
#include "platform/packages/vehicle/skid_marks.h"
#include "platform/render/framebuffer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/testkit/world.h"

namespace {

constexpr glm::ivec2 kWindow{320, 180};

// A 2 x 2 m upright square around its object's origin, facing the camera.
std::shared_ptr<const engine::TriangleMesh> square() {
  engine::TriangleMesh mesh;
  mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return std::make_shared<const engine::TriangleMesh>(std::move(mesh));
}

// Lit red, whatever the light: far more red than green or blue.
bool red(glm::u8vec4 pixel) {
  return pixel.r > 90 && pixel.g * 3 < pixel.r && pixel.b * 3 < pixel.r;
}

class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!render_test::GlDisplay::missing().empty())
      GTEST_SKIP() << render_test::GlDisplay::missing();
    render_test::SystemAllocations system;
    window = std::make_unique<engine::Window>(
        engine::WindowOptions{.width = kWindow.x, .height = kWindow.y});
    renderer = std::make_unique<engine::SceneRenderer>();
    engine::Engine::BuildScope scope(world.engine());
    GameObject& eye = world.scene().createObject("Eye");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -10});
    eye.addComponent<engine::Camera>();
    panel = &world.scene().createObject("Panel");
    engine::Material look;
    look.colour = {0.9f, 0.05f, 0.05f, 1.0f};
    panel->addComponent<engine::MeshRenderer>("cube", look).setCustomMesh(square());
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
  }

  engine::RgbaPicture frame() {
    world.step();
    render_test::SystemAllocations system;
    renderer->draw(window->drawableSize());
    return engine::readFramebuffer(window->drawableSize());
  }
  // Whether the picture is red a quarter of the way in from the left and from the right.
  std::pair<bool, bool> redAtSides(const engine::RgbaPicture& picture) {
    const glm::ivec2 size = window->drawableSize();
    return {red(picture.at(size.x / 4, size.y / 2)), red(picture.at(3 * size.x / 4, size.y / 2))};
  }

  using GameObject = engine::GameObject;
  engine::testkit::World world;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::SceneRenderer> renderer;
  GameObject* panel = nullptr;
};

TEST_F(SceneRendererTest, SceneBuiltTrianglesShowWhereTheirObjectIs) {
  engine::QualitySettings::setQualityLevel(6);
  // The camera's right is +X; at 10 m the 16:9 picture is 20.5 m across, so 5.1 m off the
  // middle is a quarter of the picture in from the edge.
  panel->transform().setPosition({5.1f, 0, 0});
  EXPECT_EQ(redAtSides(frame()), std::make_pair(false, true));
  panel->transform().setPosition({-5.1f, 0, 0});
  EXPECT_EQ(redAtSides(frame()), std::make_pair(true, false));
  EXPECT_GE(renderer->lastFrame().drawn, 1);
}

TEST_F(SceneRendererTest, ALowerQualityDrawsFewerPixelsStretchedOverTheWindow) {
  panel->transform().setPosition({5.1f, 0, 0});
  engine::QualitySettings::setQualityLevel(6);
  frame();
  EXPECT_EQ(renderer->lastFrame().scenePixels, window->drawableSize());
  engine::QualitySettings::setQualityLevel(0);
  const engine::RgbaPicture picture = frame();
  const glm::ivec2 scaled = renderer->lastFrame().scenePixels;
  EXPECT_LT(scaled.x, window->drawableSize().x);
  EXPECT_LT(scaled.y, window->drawableSize().y);
  // Stretched, not drawn into a corner: the panel is still a quarter in from the right.
  EXPECT_EQ(redAtSides(picture), std::make_pair(false, true));
}

TEST_F(SceneRendererTest, AnEmitterInViewShowsItsParticlesAndOnlyWhileThereAreAny) {
  engine::QualitySettings::setQualityLevel(6);
  panel->setActive(false);
  engine::ParticleSystem* smoke;
  {
    engine::Engine::BuildScope scope(world.engine());
    GameObject& emitter = world.scene().createObject("WheelSmoke");
    emitter.transform().setPosition({0, -1, 0});
    smoke = &emitter.addComponent<engine::ParticleSystem>();
    smoke->setRateOverTime(200.0f);
  }
  const engine::RgbaPicture clear = frame();
  engine::RgbaPicture smoky;
  for (int i = 0; i < 30; ++i) smoky = frame();
  EXPECT_GT(renderer->lastFrame().particles, 0);
  const auto changed = [&](const engine::RgbaPicture& a, const engine::RgbaPicture& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4) n += a.pixels[i] != b.pixels[i] ? 1 : 0;
    return n;
  };
  EXPECT_GT(changed(clear, smoky), 200);  // grey puffs over the middle of the sky
  smoke->setEmissionEnabled(false);
  engine::RgbaPicture after;
  for (int i = 0; i < 4 * 60; ++i) after = frame();
  EXPECT_EQ(renderer->lastFrame().particles, 0);
  EXPECT_EQ(changed(clear, after), 0);
}

TEST_F(SceneRendererTest, TyreMarksAreDarkStripsWhereTheWheelsLaidThem) {
  engine::QualitySettings::setQualityLevel(6);
  panel->setActive(false);
  engine::vehicle::SkidMarks* marks;
  {
    engine::Engine::BuildScope scope(world.engine());
    marks = &world.scene().createObject("SkidMarks").addComponent<engine::vehicle::SkidMarks>();
  }
  const engine::RgbaPicture before = frame();
  // A strip across the view, 2 m below the eye, from left to right.
  int previous = -1;
  for (float x = -6.0f; x <= 6.0f; x += 0.5f)
    previous = marks->add({x, -2.0f, 0.0f}, {0, 1, 0}, 1.0f, previous);
  const engine::RgbaPicture after = frame();
  EXPECT_EQ(renderer->lastFrame().skidQuads, 24);
  const glm::ivec2 size = window->drawableSize();
  // Where the strip lies the picture is darker than the sky was; above it, unchanged.
  const auto brightness = [](glm::u8vec4 p) { return p.r + p.g + p.b; };
  int darker = 0;
  for (int y = 0; y < size.y; ++y)
    darker += brightness(after.at(size.x / 2, y)) + 60 < brightness(before.at(size.x / 2, y));
  EXPECT_GT(darker, 0);
  EXPECT_EQ(after.at(size.x / 2, size.y / 4), before.at(size.x / 2, size.y / 4));
}

}  // namespace
