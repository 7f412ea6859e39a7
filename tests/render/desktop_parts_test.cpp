// The desktop build's pieces that need no window: the letterbox, the key map and PNGs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/render/key_map.h"
#include "platform/render/letterbox.h"
#include "platform/render/png_file.h"

namespace {

TEST(LetterboxTest, FitsTheCanvasWholeAndCentred) {
  struct Case {
    glm::vec2 window;
    glm::vec2 origin;
    float scale;
  };
  // The scale is the smaller of width / 1280 and height / 720, and the two bars share what is
  // left: (1024 - 720) / 2 = 152 and (2560 - 1280) / 2 = 640. An empty window keeps scale 1, which
  // puts the origin at half the canvas, negative.
  const Case cases[] = {
      {{1280, 720}, {0, 0}, 1.0f},     // the reference size
      {{1920, 1080}, {0, 0}, 1.5f},    // the same shape, larger
      {{1280, 1024}, {0, 152}, 1.0f},  // taller: bars above and below
      {{2560, 720}, {640, 0}, 1.0f},   // wider: bars on the sides
      {{0, 0}, {-640, -360}, 1.0f},    // minimised: no division by nothing
  };
  for (const Case& c : cases) {
    const engine::Letterbox box = engine::Letterbox::fit(c.window);
    EXPECT_FLOAT_EQ(box.scale, c.scale) << c.window.x << "x" << c.window.y;
    EXPECT_FLOAT_EQ(box.origin.x, c.origin.x);
    EXPECT_FLOAT_EQ(box.origin.y, c.origin.y);
    // The round trip has to hold for the empty window too, which it could not with a scale of 0.
    const glm::vec2 back = box.toCanvas(box.toWindow({100, 200}));
    EXPECT_FLOAT_EQ(back.x, 100);
    EXPECT_FLOAT_EQ(back.y, 200);
  }
  const engine::Letterbox wide = engine::Letterbox::fit({2560, 720});
  EXPECT_FALSE(wide.insideCanvas({639, 300}));  // on the bar
  // The left edge belongs to the canvas and the right one, 640 + 1280 = 1920, does not.
  EXPECT_TRUE(wide.insideCanvas({640, 300}));
  EXPECT_FALSE(wide.insideCanvas({1920, 300}));  // the canvas's right edge is outside
}

TEST(KeyMapTest, PhysicalKeysReachTheEngineKeysTheGameReads) {
  using engine::Key;
  // Both ends of each run are listed, so a shifted range shows. 0 has its own row because SDL
  // numbers it after 9. Two scancodes give Escape, so the map cannot be inverted.
  const std::pair<SDL_Scancode, Key> cases[] = {
      {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_Z, Key::Z},
      {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_1, Key::Alpha1},
      {SDL_SCANCODE_9, Key::Alpha9},      {SDL_SCANCODE_0, Key::Alpha0},
      {SDL_SCANCODE_F1, Key::F1},         {SDL_SCANCODE_F12, Key::F12},
      {SDL_SCANCODE_UP, Key::UpArrow},    {SDL_SCANCODE_LEFT, Key::LeftArrow},
      {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_LSHIFT, Key::LeftShift},
      {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
  };
  for (const auto& [code, key] : cases) {
    EXPECT_EQ(engine::keyForScancode(code), key) << static_cast<int>(code);
  }
  // A key the engine has no name for gives an empty optional.
  EXPECT_FALSE(engine::keyForScancode(SDL_SCANCODE_CAPSLOCK));
}

TEST(PngFileTest, WritesAPictureThatReadsBackTheSameAndRefusesNonsense) {
  // The process id keeps test runs at the same time out of each other's folder.
  const auto dir =
      std::filesystem::temp_directory_path() / ("mw-render-png-" + std::to_string(getpid()));
  // A failed ASSERT leaves before the clean-up at the end, so an old folder may still be here.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::RgbaPicture picture{3, 2, {}};
  for (int i = 0; i < 6; ++i) {
    // Red grows by 40 a pixel, so no two pixels are alike. Rows follow each other: (2, 1) is pixel
    // 1 * 3 + 2 = 5, with red 200.
    picture.pixels.insert(picture.pixels.end(), {static_cast<std::uint8_t>(40 * i), 7, 200, 255});
  }
  ASSERT_TRUE(engine::writePng(dir / "a.png", picture));
  std::optional<engine::RgbaPicture> back = engine::readPng(dir / "a.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, picture.pixels);
  EXPECT_EQ(back->at(2, 1), glm::u8vec4(200, 7, 200, 255));

  EXPECT_FALSE(engine::writePng(dir / "empty.png", engine::RgbaPicture{}));
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
  EXPECT_FALSE(engine::writePng(dir / "gone" / "b.png", picture));  // no such folder
  // The unnamed stream closes at the end of this statement, so the text is on disk before it is
  // read.
  std::ofstream(dir / "text.png") << "not a picture";
  EXPECT_FALSE(engine::readPng(dir / "text.png"));
  EXPECT_FALSE(engine::readPng(dir / "missing.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
