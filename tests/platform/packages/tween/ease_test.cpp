/*
 * Checks each easing curve at four values of t and looks it up by name. The table gives the
 * expected results at 0.5 and 0.25, while the ends are the same for all curves: 0 at the start and
 * 1 at the finish. A separate test covers name matching and values of t beyond the range.
 */
#include <gtest/gtest.h>

#include "platform/packages/tween/ease.h"

using engine::Ease;

namespace {

struct EaseCase {
  // Used twice: as the test's name suffix and as the text that easeFromName must turn back into
  // the same curve.
  const char* name;
  Ease ease;
  // In the table this is 0.5 for each InOut curve, whose two halves mirror each other. The Back,
  // Elastic and Spring values can lie below 0 or above 1, so results must not be clamped to that
  // range.
  float half;   // value at t = 0.5
  // Shows a curve's shape where the middle cannot. For easeOutQuad, 1 - 0.75 x 0.75 = 0.4375; for
  // easeInOutQuad, 2 x 0.25 x 0.25 = 0.125.
  float inner;  // value at t = 0.25
};

// Names the case in test listings; the raw bytes would hold a pointer and padding.
void PrintTo(const EaseCase& c, std::ostream* out) { *out << c.name; }

// Needs no shared state, so the parameter is all the fixture carries.
class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, KnownPoints) {
  const EaseCase& c = GetParam();
  // Tight enough to catch a curve that merely comes close. The exponential 2^(10t - 10), which
  // fits the easeInExpo values, gives about 0.00098 at t = 0, so the end has to be handled on its
  // own.
  EXPECT_NEAR(engine::evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(engine::evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
  // Looser than at the ends, since the table's values are rounded.
  EXPECT_NEAR(engine::evaluate(c.ease, 0.5f), c.half, 1e-4f);
  EXPECT_NEAR(engine::evaluate(c.ease, 0.25f), c.inner, 1e-4f);
  EXPECT_EQ(engine::easeFromName(c.name), c.ease);
}

// Expected values computed separately from each curve's published formula.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurve,
    ::testing::Values(EaseCase{"linear", Ease::Linear, 0.5f, 0.25f},
                      EaseCase{"easeInQuad", Ease::EaseInQuad, 0.25f, 0.0625f},
                      EaseCase{"easeOutQuad", Ease::EaseOutQuad, 0.75f, 0.4375f},
                      EaseCase{"easeInOutQuad", Ease::EaseInOutQuad, 0.5f, 0.125f},
                      EaseCase{"easeInCubic", Ease::EaseInCubic, 0.125f, 0.015625f},
                      EaseCase{"easeOutCubic", Ease::EaseOutCubic, 0.875f, 0.578125f},
                      EaseCase{"easeInOutCubic", Ease::EaseInOutCubic, 0.5f, 0.0625f},
                      EaseCase{"easeInQuart", Ease::EaseInQuart, 0.0625f, 0.00390625f},
                      EaseCase{"easeOutQuart", Ease::EaseOutQuart, 0.9375f, 0.68359375f},
                      EaseCase{"easeInOutQuart", Ease::EaseInOutQuart, 0.5f, 0.03125f},
                      EaseCase{"easeInQuint", Ease::EaseInQuint, 0.03125f, 0.0009765625f},
                      EaseCase{"easeOutQuint", Ease::EaseOutQuint, 0.96875f, 0.7626953f},
                      EaseCase{"easeInOutQuint", Ease::EaseInOutQuint, 0.5f, 0.015625f},
                      EaseCase{"easeInSine", Ease::EaseInSine, 0.2928932f, 0.0761205f},
                      EaseCase{"easeOutSine", Ease::EaseOutSine, 0.7071068f, 0.3826834f},
                      EaseCase{"easeInOutSine", Ease::EaseInOutSine, 0.5f, 0.1464466f},
                      EaseCase{"easeInExpo", Ease::EaseInExpo, 0.03125f, 0.0055243f},
                      EaseCase{"easeOutExpo", Ease::EaseOutExpo, 0.96875f, 0.8232233f},
                      EaseCase{"easeInOutExpo", Ease::EaseInOutExpo, 0.5f, 0.015625f},
                      EaseCase{"easeInCirc", Ease::EaseInCirc, 0.1339746f, 0.0317542f},
                      EaseCase{"easeOutCirc", Ease::EaseOutCirc, 0.8660254f, 0.6614378f},
                      EaseCase{"easeInOutCirc", Ease::EaseInOutCirc, 0.5f, 0.0669873f},
                      EaseCase{"easeInBack", Ease::EaseInBack, -0.0876975f, -0.0641366f},
                      EaseCase{"easeOutBack", Ease::EaseOutBack, 1.0876975f, 0.8174097f},
                      EaseCase{"easeInOutBack", Ease::EaseInOutBack, 0.5f, -0.0996818f},
                      EaseCase{"easeInBounce", Ease::EaseInBounce, 0.234375f, 0.0273438f},
                      EaseCase{"easeOutBounce", Ease::EaseOutBounce, 0.765625f, 0.4726562f},
                      EaseCase{"easeInOutBounce", Ease::EaseInOutBounce, 0.5f, 0.1171875f},
                      EaseCase{"easeInElastic", Ease::EaseInElastic, -0.015625f, -0.0055243f},
                      EaseCase{"easeOutElastic", Ease::EaseOutElastic, 1.015625f, 0.9116117f},
                      EaseCase{"easeInOutElastic", Ease::EaseInOutElastic, 0.5f, 0.0119694f},
                      EaseCase{"spring", Ease::Spring, 1.0510158f, 0.6633367f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EaseNames, AnyCaseUnknownNamesGiveNothing) {
  EXPECT_EQ(engine::easeFromName("EASEINOUTEXPO"), Ease::EaseInOutExpo);
  // One letter short of a real name: a prefix is not a match.
  EXPECT_FALSE(engine::easeFromName("easeInOutExp"));
  EXPECT_FALSE(engine::easeFromName(""));
  // Without the clamp, 1 - (1 - 2)^2 would give 0 here, so the result of 1 shows that t was cut
  // back to 1.
  EXPECT_NEAR(engine::evaluate(Ease::EaseOutQuad, 2.0f), 1.0f, 1e-6f) << "t is clamped";
}

}  // namespace
