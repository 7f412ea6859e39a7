// The desktop's ad overlay drives the simulated network: a shown video ends through the
// overlay's countdown or its close button, and the game hears the network's callbacks.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>

#include "platform/ads/mobile_ads.h"
#include "platform/render/ad_overlay.h"
#include "platform/render/ui_layer.h"
#include "platform/testkit/world.h"

namespace ads = engine::ads;
using engine::AdOverlay;

namespace {

ads::SimulatedNetwork& network() { return ads::SimulatedNetwork::instance(); }

struct Heard {
  std::atomic<int> earned{0};
  std::atomic<int> closed{0};
};

// A rewarded video loaded and shown, its callbacks counted.
class ShownVideo : public ::testing::Test {
 protected:
  ShownVideo() {
    video.onUserEarnedReward.add([this] { ++heard.earned; });
    video.onAdClosed.add([this] { ++heard.closed; });
    video.loadAd({});
    network().flush();
    video.show();
    overlay.update(0.0f);  // the frame the ad first shows
  }
  glm::vec2 onClose() const {
    const engine::Rect r = AdOverlay::closeButton();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  engine::testkit::World world;
  ads::RewardedAd video{"unit-r"};
  Heard heard;
  AdOverlay overlay;
};

TEST_F(ShownVideo, ClosedEarlyGrantsNothing) {
  ASSERT_TRUE(overlay.visible());
  EXPECT_TRUE(overlay.rewarded());
  overlay.update(AdOverlay::kRewardedSeconds - 0.5f);
  EXPECT_TRUE(overlay.tap({640, 360}));  // a tap off the close button is the ad's, and ignored
  EXPECT_TRUE(network().showing());
  EXPECT_TRUE(overlay.tap(onClose()));
  network().flush();
  EXPECT_FALSE(overlay.visible());
  EXPECT_FALSE(network().showing());
  EXPECT_EQ(heard.earned, 0);
  EXPECT_EQ(heard.closed, 1);
  EXPECT_FALSE(overlay.tap(onClose()));  // nothing shown: the tap is the game's
}

TEST_F(ShownVideo, AFinishedCountdownGrantsTheRewardOnce) {
  overlay.update(AdOverlay::kRewardedSeconds / 2);
  EXPECT_NEAR(overlay.secondsLeft(), AdOverlay::kRewardedSeconds / 2, 1e-4f);
  EXPECT_TRUE(network().showing());
  overlay.update(AdOverlay::kRewardedSeconds / 2 + 0.01f);
  for (int frame = 0; frame < 5; ++frame) overlay.update(1.0f);
  network().flush();
  EXPECT_FALSE(overlay.visible());
  EXPECT_EQ(heard.earned, 1);
  EXPECT_EQ(heard.closed, 1);
  overlay.close();  // after the end: nothing more
  network().flush();
  EXPECT_EQ(heard.closed, 1);
}

TEST_F(ShownVideo, AnAdEndedElsewhereLeavesTheScreen) {
  network().finishShow(false);
  overlay.update(0.1f);
  EXPECT_FALSE(overlay.visible());
  network().flush();
  EXPECT_EQ(heard.closed, 1);  // once: the overlay did not end it a second time
}

// The window's events reach the overlay first: while the ad covers the screen the game
// sees no mouse, and Escape ends the ad as its close button does.
TEST_F(ShownVideo, TheWindowsEventsAreTheAdsWhileItShows) {
  engine::UiLayer layer("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                        engine::UiRenderer::Output::DrawListsOnly);
  const glm::ivec2 window(1280, 720);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 640;
  click.button.y = 360;
  EXPECT_FALSE(layer.handle(click, window));  // not seen yet: the game's
  layer.update(0.0f, window);
  EXPECT_TRUE(layer.handle(click, window));
  click.type = SDL_MOUSEBUTTONUP;
  EXPECT_TRUE(layer.handle(click, window));
  EXPECT_TRUE(network().showing());  // a tap off the close button changes nothing

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  EXPECT_TRUE(layer.handle(escape, window));
  network().flush();
  EXPECT_FALSE(network().showing());
  EXPECT_EQ(heard.earned, 0);
  EXPECT_EQ(heard.closed, 1);
  EXPECT_FALSE(layer.handle(escape, window));  // no ad: the game's back key again
}

TEST(AdOverlayTest, AnInterstitialClosesItselfAfterItsCountdown) {
  engine::testkit::World world;
  ads::InterstitialAd ad("unit-i");
  std::atomic<int> closed{0};
  ad.onAdClosed.add([&closed] { ++closed; });
  ad.loadAd({});
  network().flush();
  ad.show();
  AdOverlay overlay;
  overlay.update(0.0f);
  EXPECT_FALSE(overlay.rewarded());
  EXPECT_FLOAT_EQ(overlay.secondsLeft(), AdOverlay::kInterstitialSeconds);
  overlay.update(AdOverlay::kInterstitialSeconds);
  network().flush();
  EXPECT_FALSE(network().showing());
  EXPECT_EQ(closed, 1);
}

TEST(AdOverlayTest, BannersLieWhereTheirPositionSays) {
  engine::testkit::World world;
  ads::BannerView top("unit-top", ads::AdSize::smartBanner(), ads::AdPosition::Top);
  ads::BannerView corner("unit-corner", ads::AdSize::banner(), ads::AdPosition::BottomRight);
  ads::BannerView hidden("unit-hidden", ads::AdSize::mediumRectangle(), ads::AdPosition::Center);
  for (ads::BannerView* banner : {&top, &corner, &hidden}) banner->loadAd({});
  network().flush();
  hidden.hide();
  corner.setPosition(ads::AdPosition::Bottom);

  const auto shown = network().visibleBanners();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].unitId, "unit-top");
  EXPECT_EQ(shown[1].position, ads::AdPosition::Bottom);

  struct Case {
    ads::AdSize size;
    ads::AdPosition position;
    engine::Rect expected;
  };
  const Case cases[] = {
      {ads::AdSize::smartBanner(), ads::AdPosition::Top, {0, 0, 1280, 50}},
      {ads::AdSize::banner(), ads::AdPosition::Top, {480, 0, 320, 50}},
      {ads::AdSize::banner(), ads::AdPosition::Bottom, {480, 670, 320, 50}},
      {ads::AdSize::banner(), ads::AdPosition::TopRight, {960, 0, 320, 50}},
      {ads::AdSize::mediumRectangle(), ads::AdPosition::Center, {490, 235, 300, 250}},
  };
  for (const Case& c : cases) {
    const engine::Rect r = engine::bannerRect(c.size, c.position);
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << static_cast<int>(c.position);
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << static_cast<int>(c.position);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
  }
}

}  // namespace
