// A scroll view as the desktop draws and taps it: its content shifted by its position and
// clipped to it in the draw lists, the hit test reaching what is drawn where, and the
// wheel and drags moving it.
#include <gtest/gtest.h>

#include <imgui.h>

#include "platform/render/ui_layer.h"
#include "platform/render/ui_renderer.h"
#include "platform/testkit/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_rect.h"

namespace {

constexpr engine::Rect kView{100, 100, 400, 200};
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A vertical list of five buttons 100 apart, of which the view shows two.
class ScrollList : public ::testing::Test {
 protected:
  ScrollList() {
    engine::GameObject& canvas = world.scene().createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::GameObject& list = world.scene().createObject("List", &canvas.transform());
    view = &list.addComponent<engine::ScrollRect>(kView);
    view->setHorizontal(false);
    for (int i = 0; i < 5; ++i) {
      items.push_back(
          &world.scene()
               .createObject("Item" + std::to_string(i), &list.transform())
               .addComponent<engine::Button>(engine::Rect{100, 100 + 100.0f * i, 400, 90}));
    }
  }
  engine::Button* at(glm::vec2 point) { return engine::buttonAt(point); }

  engine::testkit::World world;
  engine::ScrollRect* view = nullptr;
  std::vector<engine::Button*> items;
};

TEST_F(ScrollList, OnlyWhatTheViewShowsTakesTaps) {
  EXPECT_EQ(view->scrollRange(), glm::vec2(0, 290));  // the last item ends at 590
  EXPECT_EQ(at({200, 150}), items[0]);
  EXPECT_EQ(at({200, 250}), items[1]);
  EXPECT_EQ(at({200, 450}), nullptr);  // item 3 lies there, below the view
}

TEST_F(ScrollList, TheWheelAndDragsScrollTheContentUnderThePointer) {
  EXPECT_FALSE(engine::UiLayer::scrollByWheel({700, 150}, -1));  // no view there
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);

  ASSERT_TRUE(engine::UiLayer::scrollByWheel({200, 150}, -1));  // a notch down
  EXPECT_NEAR(view->contentShift().y, -engine::UiLayer::kWheelStep, 1e-3f);
  EXPECT_EQ(at({200, 150}), items[1]);  // item 1 now stands where item 0 was

  engine::UiLayer::scrollByWheel({200, 150}, -10);  // past the end: stops at the bottom
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.0f);
  EXPECT_EQ(at({200, 250}), items[4]);
  EXPECT_EQ(at({200, 120}), items[3]);

  engine::UiLayer::scrollByDrag(*view, {0, 145});  // dragged down: the content follows
  EXPECT_NEAR(view->verticalNormalizedPosition(), 0.5f, 1e-4f);
  EXPECT_NEAR(view->contentShift().y, -145.0f, 1e-3f);
}

TEST_F(ScrollList, ContentIsDrawnShiftedAndClippedToTheView) {
  view->setVerticalNormalizedPosition(0.0f);
  for (const engine::DrawnWidget& drawn : engine::widgetsInDrawOrder()) {
    if (drawn.widget == view) continue;
    EXPECT_EQ(drawn.shift, glm::vec2(0, -290));
    EXPECT_FLOAT_EQ(drawn.clip.y, kView.y);
    EXPECT_FLOAT_EQ(drawn.clip.height, kView.height);
  }

  engine::UiRenderer renderer(kFont, engine::UiRenderer::Output::DrawListsOnly);
  renderer.draw({1280, 720}, 1.0f / 60, {});  // the canvas's own size: one pixel a unit
  const ImDrawList& list = *ImGui::GetDrawData()->CmdLists[0];
  int clippedCommands = 0;
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    const bool toView = cmd.ClipRect.x == kView.x && cmd.ClipRect.y == kView.y &&
                        cmd.ClipRect.z == kView.x + kView.width &&
                        cmd.ClipRect.w == kView.y + kView.height;
    clippedCommands += toView;
    // Anything drawn outside the view, over the items' column, must be clipped to it.
    for (unsigned i = 0; i < cmd.ElemCount; ++i) {
      const ImDrawVert& v = list.VtxBuffer[list.IdxBuffer[cmd.IdxOffset + i] + cmd.VtxOffset];
      const bool outside = v.pos.y < kView.y - 1 || v.pos.y > kView.y + kView.height + 1;
      if (outside && v.pos.x > kView.x + 4 && v.pos.x < kView.x + kView.width - 4) {
        ASSERT_TRUE(toView) << "a vertex at " << v.pos.x << ", " << v.pos.y << " is not clipped";
      }
    }
  }
  EXPECT_GT(clippedCommands, 0);
}

}  // namespace
