// Screenshots at a multiple of the window's size, in a real OpenGL 3.3 context: the scene
// and the widgets as the window shows them, only sharper, and the window's own frame left
// alone; a size the driver can't hold falls back to the largest that it can.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gl_display.h"
#include "gl_leaks.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/media/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/quality_settings.h"
#include "platform/render/framebuffer.h"
#include "platform/render/gl.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screen_capture.h"
#include "platform/render/ui_renderer.h"
#include "platform/render/window.h"
#include "platform/testkit/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

constexpr glm::ivec2 kWindow{320, 180};
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::shared_ptr<const engine::TriangleMesh> square() {
  engine::TriangleMesh mesh;
  mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return std::make_shared<const engine::TriangleMesh>(std::move(mesh));
}

bool near(glm::u8vec4 a, glm::u8vec4 b) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(int(a[i]) - int(b[i])) > 8) return false;
  }
  return true;
}

std::string text(glm::u8vec4 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// A red panel a quarter in from the right, a widget's dark glass panel in the top-left
// corner of the canvas over the sky.
class ScreenCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!render_test::GlDisplay::missing().empty())
      GTEST_SKIP() << render_test::GlDisplay::missing();
    render_test::SystemAllocations system;
    window = std::make_unique<engine::Window>(
        engine::WindowOptions{.width = kWindow.x, .height = kWindow.y});
    scene = std::make_unique<engine::SceneRenderer>();
    ui = std::make_unique<engine::UiRenderer>(kFont);
    engine::Engine::BuildScope scope(world.engine());
    engine::GameObject& eye = world.scene().createObject("Eye");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 0, -10});
    eye.addComponent<engine::Camera>();
    engine::GameObject& panel = world.scene().createObject("Panel");
    engine::Material look;
    look.colour = {0.9f, 0.05f, 0.05f, 1.0f};
    panel.addComponent<engine::MeshRenderer>("cube", look).setCustomMesh(square());
    panel.transform().setPosition({5.1f, 0, 0});
    engine::GameObject& canvas = world.scene().createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    world.scene()
        .createObject("Picture", &canvas.transform())
        .addComponent<engine::Image>("", engine::Rect{0, 0, 400, 300});
    world.step();
  }
  void TearDown() override {
    ui.reset();
    scene.reset();
    window.reset();
  }

  void draw(glm::ivec2 pixels) {
    scene->draw(pixels);
    ui->draw(pixels, 1.0f / 60, {});
  }
  engine::RgbaPicture shot(glm::ivec2 size, int superSize) {
    render_test::SystemAllocations system;
    return engine::captureFrame(size, superSize, [this](glm::ivec2 pixels) { draw(pixels); });
  }

  engine::testkit::World world;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::SceneRenderer> scene;
  std::unique_ptr<engine::UiRenderer> ui;
};

TEST_F(ScreenCaptureTest, AFourTimesShotIsTheWindowsPictureAtFourTimesItsSizeAndLeavesTheWindow) {
  // The lowest level draws the scene at fewer pixels and stretches it: into the shot too.
  for (const int level : {6, 0}) {
    SCOPED_TRACE("quality level " + std::to_string(level));
    engine::QualitySettings::setQualityLevel(level);
    const glm::ivec2 size = window->drawableSize();
    render_test::SystemAllocations system;
    draw(size);
    const engine::RgbaPicture seen = engine::readFramebuffer(size);
    const engine::RgbaPicture big = shot(size, 4);
    ASSERT_EQ(big.width, size.x * 4);
    ASSERT_EQ(big.height, size.y * 4);
    // The picture, the sky on either side of the panel, the panel and the sky below.
    const glm::ivec2 points[] = {{50, 37}, {160, 90}, {240, 90}, {290, 160}};
    for (const glm::ivec2 p : points) {
      const glm::u8vec4 window = seen.at(p.x, p.y), scaled = big.at(p.x * 4 + 2, p.y * 4 + 2);
      EXPECT_TRUE(near(window, scaled))
          << p.x << "," << p.y << ": window " << text(window) << ", shot " << text(scaled);
    }
    EXPECT_GT(seen.at(240, 90).r, 2 * seen.at(240, 90).g);  // the panel is where it should be
    EXPECT_LT(seen.at(50, 37).b + 60, seen.at(160, 90).b);  // and the glass over the sky
    // The window's frame, its binding and its viewport are as they were.
    EXPECT_EQ(engine::readFramebuffer(size).pixels, seen.pixels);
    GLint bound = -1, viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(glm::ivec2(viewport[2], viewport[3]), size);
  }
}

TEST_F(ScreenCaptureTest, AShotTooLargeForTheDriverTakesTheLargestFactorThatFitsWithOneWarning) {
  engine::QualitySettings::setQualityLevel(6);
  std::vector<std::string> warnings;
  const engine::Debug::Sink before =
      engine::Debug::setSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Warning) warnings.push_back(line);
      });
  // Just over a quarter of the longest side: four times doesn't fit, three times does.
  const int side = engine::largestPictureSide();
  const glm::ivec2 wide{side / 4 + 1, 2};
  const engine::RgbaPicture big = shot(wide, 4);
  engine::Debug::setSink(before);
  EXPECT_EQ(big.width, wide.x * 3);
  EXPECT_EQ(big.height, wide.y * 3);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST(ScreenCaptureFitTest, TheFactorShrinksUntilTheLongerSideFits) {
  struct Case {
    glm::ivec2 window;
    int wanted, largestSide, factor;
  };
  const Case cases[] = {
      {{1280, 720}, 4, 16384, 4}, {{720, 4200}, 4, 16384, 3},  // the height decides
      {{9000, 10}, 4, 16384, 1},  {{20000, 10}, 4, 16384, 1},  // never below the window
      {{1280, 720}, 0, 16384, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::fittingSuperSize(c.window, c.wanted, c.largestSide), c.factor)
        << c.window.x << " x " << c.window.y << " at " << c.wanted;
  }
}

}  // namespace
