/*
 * Lays tyre marks and inspects the strip mesh that SkidMarks builds from them. Each add() stores
 * one mark in a fixed ring and returns its slot, which the caller passes back as the previous
 * index to continue the strip. Two joined marks yield one quad, while a mark without a usable
 * predecessor starts a new strip. The cases cover joining, opacity, wrapping, unusable
 * predecessors and a wheel that does not move.
 */
#include <gtest/gtest.h>

#include "platform/packages/vehicle/skid_marks.h"
#include "platform/testkit/world.h"

using engine::testkit::World;
using engine::vehicle::SkidMarks;

namespace {

constexpr glm::vec3 kUp{0, 1, 0};

SkidMarks& manager(World& w, int capacity = SkidMarks::kDefaultCapacity) {
  return w.scene().createObject("skidmarks").addComponent<SkidMarks>(capacity);
}

// One wheel's strip: a mark every half metre along +Z.
int lay(SkidMarks& marks, int count, int previous = -1, float intensity = 0.9f) {
  // Feeds each returned slot into the next call, as a rolling wheel would. The last slot is
  // returned; with a count of 0 the given index comes back unchanged.
  for (int i = 0; i < count; ++i) {
    previous = marks.add({0, 0, 0.5f * static_cast<float>(i)}, kUp, intensity, previous);
  }
  return previous;
}

TEST(SkidMarks, ConsecutiveMarksJoinIntoOneStrip) {
  World world;
  SkidMarks& marks = manager(world);
  int last = lay(marks, 3);
  EXPECT_EQ(last, 2);
  EXPECT_FALSE(marks.joined(0));  // the first mark starts the strip
  EXPECT_TRUE(marks.joined(1));
  EXPECT_TRUE(marks.joined(2));
  const auto& mesh = marks.mesh();
  // Three marks leave two gaps, and each gap is a quad of 4 vertices and 6 triangle indices: 8 and
  // 12 in total.
  EXPECT_EQ(mesh.vertices.size(), 8u);  // two quads
  EXPECT_EQ(mesh.triangles.size(), 12u);
  const auto& s = marks.section(1);
  EXPECT_NEAR(glm::length(s.left - s.right), marks.markWidth, 1e-5f);
  // Travelling along +Z with up along +Y, the left edge lies on the negative x side, half a width
  // from the centre.
  EXPECT_NEAR(s.left.x, -marks.markWidth / 2, 1e-5f);  // edges lie across the travel
  EXPECT_NEAR(s.position.y, marks.groundOffset, 1e-6f);
}

TEST(SkidMarks, IntensityIsClampedAndUsedAsOpacity) {
  World world;
  SkidMarks& marks = manager(world);
  int a = marks.add({0, 0, 0}, kUp, 3.0f, -1);
  int b = marks.add({0, 0, 1}, kUp, -0.5f, a);
  int c = marks.add({0, 0, 2}, kUp, 0.4f, b);
  EXPECT_EQ(marks.section(a).intensity, 1.0f);
  EXPECT_EQ(marks.section(b).intensity, 0.0f);
  EXPECT_FLOAT_EQ(marks.section(c).intensity, 0.4f);
  const auto& alphas = marks.mesh().alphas;
  ASSERT_EQ(alphas.size(), 8u);
  EXPECT_EQ(alphas[0], 1.0f);
  // A quad lists its older mark's two vertices first, then the newer one's. Entries 0 and 1 belong
  // to a, 2 to 5 to b in both quads, and 6 and 7 to c.
  EXPECT_EQ(alphas[2], 0.0f);
  EXPECT_FLOAT_EQ(alphas[7], 0.4f);
}

TEST(SkidMarks, TheRingWrapsAroundOverwritingTheOldestMarks) {
  World world;
  SkidMarks& marks = manager(world, 8);
  std::vector<int> indices;
  int previous = -1;
  for (int i = 0; i < 10; ++i) {
    previous = marks.add({0, 0, 0.5f * static_cast<float>(i)}, kUp, 1.0f, previous);
    indices.push_back(previous);
  }
  // The ninth and tenth marks reuse slots 0 and 1, so a slot number identifies a mark just until
  // the ring comes round again.
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));
  EXPECT_EQ(marks.count(), 8);
  EXPECT_NEAR(marks.section(0).position.z, 4.0f, 1e-5f);  // the ninth mark
  // The third mark's predecessor is gone: it no longer joins anything.
  EXPECT_FALSE(marks.joined(2));
  EXPECT_TRUE(marks.joined(3));
  EXPECT_TRUE(marks.joined(0));  // the ninth joins the eighth, in slot 7
  // Eight marks are alive, and all but the one in slot 2 join a predecessor, which leaves seven
  // quads.
  EXPECT_EQ(marks.mesh().vertices.size(), 7u * 4u);
}

TEST(SkidMarks, TheDefaultRingHolds1024Sections) {
  World world;
  SkidMarks& marks = manager(world);
  // One mark more than the ring holds lands in slot 0 again, and the count stays at capacity.
  EXPECT_EQ(lay(marks, SkidMarks::kDefaultCapacity + 1), 0);
  EXPECT_EQ(marks.count(), SkidMarks::kDefaultCapacity);
}

struct StartCase {
  const char* name;
  int previous;  // as passed for the second mark
  glm::vec3 at;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class NewStrip : public ::testing::TestWithParam<StartCase> {};

TEST_P(NewStrip, StartsInsteadOfJoining) {
  World world;
  SkidMarks& marks = manager(world);
  marks.add({0, 0, 0}, kUp, 1.0f, -1);
  int second = marks.add(GetParam().at, kUp, 1.0f, GetParam().previous);
  EXPECT_FALSE(marks.joined(second));
  // A strip needs two marks to draw a quad, so two separate marks leave the mesh empty.
  EXPECT_TRUE(marks.mesh().vertices.empty());
}

// An unusable index is treated like -1 rather than as an error. The last case passes a valid slot,
// but a gap of 50 m is too wide to bridge.
INSTANTIATE_TEST_SUITE_P(SkidMarks, NewStrip,
                         ::testing::Values(StartCase{"MinusOne", -1, {0, 0, 0.5f}},
                                           StartCase{"IndexBeyondTheRing", 5000, {0, 0, 0.5f}},
                                           StartCase{"NegativeIndex", -7, {0, 0, 0.5f}},
                                           StartCase{"SlotNeverWritten", 40, {0, 0, 0.5f}},
                                           StartCase{"PreviousMarkFarAway", 0, {0, 0, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkidMarks, AWheelStandingStillKeepsAddingAtTheSamePlace) {
  World world;
  SkidMarks& marks = manager(world);
  int previous = marks.add({0, 0, 0}, kUp, 0.9f, -1);
  previous = marks.add({0, 0, 1}, kUp, 0.9f, previous);
  // No distance is covered here, so there is no travel direction to lay the edges across. The
  // marks take slots 2 to 6 and must keep the earlier direction, or the strip would lose its
  // width.
  for (int i = 0; i < 5; ++i) previous = marks.add({0, 0, 1}, kUp, 0.9f, previous);
  EXPECT_EQ(previous, 6);
  EXPECT_TRUE(marks.joined(6));
  const auto& s = marks.section(6);
  EXPECT_NEAR(glm::length(s.left - s.right), marks.markWidth, 1e-5f);
  EXPECT_NEAR(s.left.x, marks.section(1).left.x, 1e-5f);  // keeps the strip's direction
}

}  // namespace
