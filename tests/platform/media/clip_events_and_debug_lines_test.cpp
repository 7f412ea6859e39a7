/*
 * Checks two ways in which running code makes itself seen: clip events that call receivers by
 * name, and debug lines that last for a given time. For events, the animation offers the name to
 * the receivers on its object and warns if none takes it. For lines, a render hook notes how many
 * are alive in each stepped frame, which is where their lifetime counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/media/animation.h"
#include "platform/media/clip_event_receiver.h"
#include "platform/media/debug_lines.h"
#include "platform/testkit/world.h"

using engine::testkit::World;

namespace {

// Answers "Open" and "Close" and writes down what it ran.
class Door : public engine::Behaviour, public engine::ClipEventReceiver {
 public:
  explicit Door(std::vector<std::string>& journal) : journal_(journal) {}
  bool onClipEvent(std::string_view name) override {
    // Returning false says that the name isn't handled here. When no receiver on the object takes
    // it, the animation logs the warning that the test looks for.
    if (name != "Open" && name != "Close") return false;
    journal_.push_back(std::string(name));
    return true;
  }

 private:
  // Borrowed from the test, which adds to the same vector from a callback, so the order of both
  // kinds of event can be compared.
  std::vector<std::string>& journal_;
};

TEST(ClipEventsTest, NamedEventsReachTheObjectsReceiversAndAMissingNameIsAWarning) {
  World world;
  std::vector<std::string> journal;
  engine::GameObject& object = world.scene().createObject("Door");
  object.addComponent<Door>(journal);
  auto& animation = object.addComponent<engine::Animation>();
  // Mixes named events with a callback at 0.4. "Slam" has no taker, and "Close" after it shows
  // that an unanswered name doesn't stop the clip.
  animation.addClip({"Swing",
                     1.0f,
                     false,
                     {{0.2f, {}, "Open"},
                      {0.4f, [&] { journal.push_back("callback"); }, ""},
                      {0.6f, {}, "Slam"},
                      {0.8f, {}, "Close"}}});
  animation.play("Swing");
  // 1.2 s takes the playhead past the last event and the clip's end at 1.0.
  world.runFor(1.2);
  EXPECT_EQ(journal, (std::vector<std::string>{"Open", "callback", "Close"}));
  int warnings = 0;
  for (const auto& entry : world.logEntries()) {
    // Adds 1 for an entry whose level and full text both match, so unrelated log lines don't
    // disturb the count.
    warnings += entry.level == engine::LogLevel::Warning &&
                entry.text ==
                    "Animation on 'Door': clip 'Swing' calls 'Slam', which nothing on "
                    "the object has";
  }
  EXPECT_EQ(warnings, 1);
}

TEST(DebugLinesTest, KeptOnlyWhileSwitchedOnAndUntilTheirTimeIsOver) {
  World world;
  engine::DebugLines& lines = engine::DebugLines::get();
  std::vector<std::size_t> seen;
  // Runs while a step renders, so the count is taken before lines that have had their time are
  // looked at from outside the frame.
  world.engine().setRenderHook([&] { seen.push_back(lines.lines().size()); });
  engine::DebugLines::drawLine({0, 0, 0}, {1, 0, 0});
  world.step(0.1);
  EXPECT_EQ(seen.back(), 0u) << "off: nothing kept";

  lines.setEnabled(true);
  engine::DebugLines::drawRay({0, 0, 0}, {0, 2, 0}, engine::DebugLines::kRed);
  engine::DebugLines::drawLine({0, 0, 0}, {1, 0, 0}, engine::DebugLines::kWhite, 0.25f);
  ASSERT_EQ(lines.lines().size(), 2u);
  EXPECT_EQ(lines.lines()[0].to, glm::vec3(0, 2, 0));
  world.step(0.1);
  EXPECT_EQ(seen.back(), 2u) << "both drawn in the frame they were made for";
  world.step(0.1);
  EXPECT_EQ(seen.back(), 1u) << "the one without a duration is gone";
  // Two more steps make 0.4 s since the line was drawn, past its 0.25 s; after 0.2 s it was still
  // there.
  world.step(0.1);
  world.step(0.1);
  EXPECT_EQ(seen.back(), 0u);
}

}  // namespace
