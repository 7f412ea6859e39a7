// The loading overlay's bar and its own ad panel.
#include <gtest/gtest.h>

#include "menu_rig.h"
#include "platform/ui/image.h"

using game::SubMenuNames;
using menus_test::MenuFixture;

namespace {

constexpr const char* kLoading = "Canvas/Popups/Loading";

engine::Image& bar(MenuFixture& f) {
  return *f.world.find(std::string(kLoading) + "/Bar")->getComponent<engine::Image>();
}

// How far the bar moves in one second of showing from `from`.
float growthInASecond(MenuFixture& f, float from) {
  bar(f).setFillAmount(from);
  f.menu().showSubMenu(SubMenuNames::LOADING);
  f.world.runFor(1.0);
  const float grown = bar(f).fillAmount() - from;
  f.menu().CloseSubMenu();
  return grown;
}

TEST(LoadingTest, TheBarStepsWithItsPercentageTwiceAsFastOnTheFirstShowing) {
  MenuFixture f;
  f.open();
  const float first = growthInASecond(f, 0.2f);
  const float percent = bar(f).fillAmount() * 100.0f;
  EXPECT_EQ(f.text(std::string(kLoading) + "/Percent"),
            std::to_string(static_cast<int>(percent + 0.5f)) + "%");
  const float second = growthInASecond(f, 0.2f);
  EXPECT_GT(second, 0.1f);  // a step every 0.05 s and a frame
  EXPECT_NEAR(first, 2.0f * second, 0.025f);
  f.world.runFor(1.0);  // hidden: the steps have stopped
  EXPECT_FLOAT_EQ(bar(f).fillAmount(), 0.2f + second);
}

TEST(LoadingTest, ABarAtOnePercentOrLessDoesNotMove) {
  MenuFixture f;
  f.open();
  EXPECT_FLOAT_EQ(growthInASecond(f, 0.01f), 0.0f);
  EXPECT_EQ(f.text(std::string(kLoading) + "/Percent"), "");
}

TEST(LoadingTest, TheGamesOwnAdPanelShowsUnlessAdsAreOff) {
  for (bool adsOff : {false, true}) {
    SCOPED_TRACE(adsOff);
    MenuFixture f;
    f.prepare([&](game::PlayerDataSerializeable& r) { r.isRemoveAds = adsOff; });
    f.open();
    f.menu().showSubMenu(SubMenuNames::LOADING);
    EXPECT_EQ(f.active(std::string(kLoading) + "/OwnAd"), !adsOff);
  }
}

}  // namespace
