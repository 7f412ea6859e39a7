// What the UI renderer puts in its draw lists for a picture's fill amount and a label's
// alignment, checked on the vertices without a window.
#include <gtest/gtest.h>

#include <imgui.h>

#include "platform/render/ui_draw.h"
#include "platform/render/ui_renderer.h"
#include "platform/testkit/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The corners start inside out, low at 1e9 and high at -1e9, so the first vertex sets both. A list
// without vertices leaves them that way, so `vertices` has to be checked before the corners mean
// anything.
struct Box {
  glm::vec2 low{1e9f}, high{-1e9f};
  glm::vec2 uvLow{1e9f}, uvHigh{-1e9f};
  int vertices = 0;
};

// Takes in every vertex in the list, whichever draw call it belongs to. The list must therefore
// hold only the shape being measured.
Box bounds(const ImDrawList& list) {
  Box box;
  for (const ImDrawVert& v : list.VtxBuffer) {
    box.low = glm::min(box.low, glm::vec2(v.pos.x, v.pos.y));
    box.high = glm::max(box.high, glm::vec2(v.pos.x, v.pos.y));
    box.uvLow = glm::min(box.uvLow, glm::vec2(v.uv.x, v.uv.y));
    box.uvHigh = glm::max(box.uvHigh, glm::vec2(v.uv.x, v.uv.y));
    ++box.vertices;
  }
  return box;
}

TEST(UiDrawingTest, AFillAmountKeepsThePartItsMethodSays) {
  engine::testkit::World world;
  engine::UiRenderer renderer(kFont, engine::UiRenderer::Output::DrawListsOnly);
  // The cases below call ImGui::NewFrame themselves, past the renderer, and rely on the display
  // size that this first frame leaves behind.
  renderer.draw({1280, 720}, 1.0f / 60, {});  // sizes the display
  using engine::FillMethod;
  // Screen y grows downwards. A quarter kept from the bottom of the square from 100 to 200 is y
  // 175 to 200, and a quarter turn clockwise from twelve is its upper right part, x 150 to 200 and
  // y 100 to 150.
  struct Case {
    const char* name;
    FillMethod method;
    float amount;
    glm::vec2 low, high;  // where the drawn part lies; its picture is cut the same way
  };
  // A 100 x 100 picture at (100, 100) whose tile spans uv 0 to 1.
  const Case cases[] = {
      {"half from the left", FillMethod::Horizontal, 0.5f, {100, 100}, {150, 200}},
      {"a quarter from the bottom", FillMethod::Vertical, 0.25f, {100, 175}, {200, 200}},
      {"a quarter turn from twelve", FillMethod::Radial360, 0.25f, {150, 100}, {200, 150}},
      {"a whole turn", FillMethod::Radial360, 1.0f, {100, 100}, {200, 200}},
  };
  const engine::SpriteTile tile{{0, 0}, {1, 1}, engine::SpriteTile::Kind::Picture};
  for (const Case& c : cases) {
    // Each case gets its own frame because the background list starts empty in a new one; in a
    // shared frame the box would also span the earlier cases.
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    engine::ui::drawFilled(list, renderer.atlasTexture(), tile, {100, 100}, {200, 200},
                           glm::vec4(1), c.method, c.amount);
    const Box box = bounds(list);
    ImGui::EndFrame();
    EXPECT_NEAR(box.low.x, c.low.x, 0.01f) << c.name;
    EXPECT_NEAR(box.low.y, c.low.y, 0.01f) << c.name;
    EXPECT_NEAR(box.high.x, c.high.x, 0.01f) << c.name;
    EXPECT_NEAR(box.high.y, c.high.y, 0.01f) << c.name;
    // The picture must be cut, not squeezed into the smaller part. For the quarter turn both
    // values are (150 - 100) / 100 = 0.5, where a squeezed picture would still run from 0 to 1.
    EXPECT_NEAR(box.uvLow.x, (c.low.x - 100) / 100, 0.01f) << c.name;
    EXPECT_NEAR(box.uvHigh.y, (c.high.y - 100) / 100, 0.01f) << c.name;
  }
  ImGui::NewFrame();
  engine::ui::drawFilled(*ImGui::GetBackgroundDrawList(), renderer.atlasTexture(), tile, {100, 100},
                         {200, 200}, glm::vec4(1), FillMethod::Radial360, 0.0f);
  EXPECT_EQ(bounds(*ImGui::GetBackgroundDrawList()).vertices, 0);  // nothing left to draw
  ImGui::EndFrame();
}

TEST(UiDrawingTest, ALabelSitsInItsRectangleWhereItsAlignmentSays) {
  engine::testkit::World world;
  engine::GameObject& canvas = world.scene().createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  auto& label = world.scene()
                    .createObject("Label", &canvas.transform())
                    .addComponent<engine::Text>("Mud", engine::Rect{400, 200, 400, 200});
  label.setFontSize(40);
  engine::UiRenderer renderer(kFont, engine::UiRenderer::Output::DrawListsOnly);
  using engine::TextAnchor;
  struct Case {
    TextAnchor anchor;
    int column, row;  // 0 at the left or top edge, 1 in the middle, 2 at the right or bottom
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},
                        {TextAnchor::MiddleCenter, 1, 1},
                        {TextAnchor::LowerRight, 2, 2},
                        {TextAnchor::UpperRight, 2, 0}};
  for (const Case& c : cases) {
    label.setAlignment(c.anchor);
    renderer.draw({1280, 720}, 1.0f / 60, {});
    // The label is the only text this test puts in the scene, so the first list is read as its
    // glyphs alone.
    const Box box = bounds(*ImGui::GetDrawData()->CmdLists[0]);
    ASSERT_GT(box.vertices, 0);
    const glm::vec2 middle = (box.low + box.high) * 0.5f;
    // The rectangle runs from x 400 to 800. Glyphs 80 wide would be centred at 440, 600 or 760.
    // The tolerance of 4 leaves room for the blank space a font keeps beside its glyphs.
    const float xs[] = {400 + (box.high.x - box.low.x) / 2, 600,
                        800 - (box.high.x - box.low.x) / 2};
    EXPECT_NEAR(middle.x, xs[c.column], 4.0f) << static_cast<int>(c.anchor);
    // The glyphs stand inside their 40-pixel line: near its top, middle or foot.
    const float lineTop[] = {200, 280, 360};
    // With a line of 40 in a rectangle from y 200 to 400, the tops are 200, 200 + (200 - 40) / 2 =
    // 280 and 400 - 40 = 360.
    EXPECT_GE(box.low.y, lineTop[c.row]) << static_cast<int>(c.anchor);
    EXPECT_LE(box.high.y, lineTop[c.row] + 40) << static_cast<int>(c.anchor);
  }
}

}  // namespace
