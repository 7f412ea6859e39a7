// What the UI renderer draws over the widgets: the ad network's banners and full-screen
// ads, and the help.
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/ads/simulated_network.h"
#include "platform/render/ad_overlay.h"
#include "platform/render/help_overlay.h"
#include "platform/render/ui_draw.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {

// Takes the banners from the shared network instance, not from the overlay given to draw(), whose
// presence only decides whether this runs.
void UiRenderer::drawBanners(Frame& frame) const {
  for (const auto& banner : ads::SimulatedNetwork::instance().visibleBanners()) {
    const Rect r = bannerRect(banner.size, banner.position);
    const glm::vec2 a = frame.box.toWindow({r.x, r.y});
    const glm::vec2 b = a + glm::vec2(r.width, r.height) * frame.box.scale;
    frame.list.AddRectFilled(ui::im(a), ui::im(b), ui::rgba({0.97f, 0.97f, 0.95f, 0.96f}));
    frame.list.AddRect(ui::im(a), ui::im(b), ui::rgba({0.1f, 0.45f, 0.85f, 1.0f}), 0, 0,
                       2.0f * frame.box.scale);
    const std::string label = "Ad  " + banner.unitId;
    // Three limits apply: 16 canvas units, 40 percent of the banner's height, and what fitted()
    // needs for one line. A banner 30 high at scale 1 allows min(16, 12) = 12 before its width is
    // considered.
    const float size = fitted(std::min(16.0f * frame.box.scale, (b.y - a.y) * 0.4f), label,
                              b.x - a.x - 8 * frame.box.scale);
    drawText(frame.list, label, a, b, size, {0.1f, 0.2f, 0.35f, 1.0f}, TextAnchor::MiddleCenter);
  }
}

void UiRenderer::drawAd(Frame& frame, const AdOverlay& ad) const {
  const float s = frame.box.scale;
  // Shades the whole window from its corner, letterbox bars included; what follows is placed in
  // canvas units.
  frame.list.AddRectFilled(ImVec2(0, 0), ui::im(frame.pixels),
                           ui::rgba({0.03f, 0.04f, 0.06f, 0.97f}));
  const glm::vec2 card = frame.box.toWindow({240, 150});
  const glm::vec2 cardEnd = card + glm::vec2(800, 420) * s;
  frame.list.AddRectFilled(ui::im(card), ui::im(cardEnd), ui::rgba({0.12f, 0.4f, 0.75f, 1.0f}),
                           16 * s);
  const glm::vec4 white(1.0f);
  drawText(frame.list, ad.rewarded() ? "Rewarded video" : "Advertisement", card,
           {cardEnd.x, card.y + 140 * s}, 48 * s, white, TextAnchor::MiddleCenter);
  drawText(frame.list, ad.unitId(), {card.x, card.y + 130 * s}, {cardEnd.x, card.y + 180 * s},
           18 * s, {0.85f, 0.9f, 1.0f, 1.0f}, TextAnchor::MiddleCenter);
  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time has run out.
  const int left = static_cast<int>(std::ceil(ad.secondsLeft()));
  const std::string countdown =
      (ad.rewarded() ? "Reward in " : "Closes in ") + std::to_string(left) + " s";
  drawText(frame.list, countdown, {card.x, card.y + 200 * s}, {cardEnd.x, card.y + 300 * s}, 40 * s,
           white, TextAnchor::MiddleCenter);
  // How far the ad has played, as a bar along the card's foot.
  const float total = ad.rewarded() ? AdOverlay::kRewardedSeconds : AdOverlay::kInterstitialSeconds;
  // With 2.5 of 10 seconds left this is 0.75, which fills 510 of the bar's 680 units. The clamp
  // keeps the fill inside its track when the time left is below zero or above the total.
  const float played = std::clamp(1.0f - ad.secondsLeft() / total, 0.0f, 1.0f);
  const glm::vec2 bar(card.x + 60 * s, cardEnd.y - 70 * s);
  const glm::vec2 barEnd(cardEnd.x - 60 * s, bar.y + 16 * s);
  frame.list.AddRectFilled(ui::im(bar), ui::im(barEnd), ui::rgba({0.05f, 0.2f, 0.4f, 1.0f}), 8 * s);
  frame.list.AddRectFilled(ui::im(bar), ImVec2(bar.x + (barEnd.x - bar.x) * played, barEnd.y),
                           ui::rgba({0.98f, 0.76f, 0.2f, 1.0f}), 8 * s);

  // AdOverlay decides where the button lies. The note for rewarded ads is placed from it, ending
  // 10 units to its left, and moves along with it.
  const Rect close = AdOverlay::closeButton();
  const glm::vec2 c = frame.box.toWindow({close.x, close.y});
  drawTile(frame.list, atlas_.tile("close"), c, c + glm::vec2(close.width, close.height) * s,
           glm::vec4(1.0f), FillMethod::Horizontal, 1.0f);
  if (ad.rewarded()) {
    drawText(frame.list, "Close now: no reward", {c.x - 260 * s, c.y},
             {c.x - 10 * s, c.y + close.height * s}, 18 * s, {0.8f, 0.8f, 0.8f, 1.0f},
             TextAnchor::MiddleRight);
  }
}

// Sections are laid out by running positions, without clipping or scrolling, so their text has to
// stay short enough for the panel of 1100 by 640 units.
void UiRenderer::drawHelp(Frame& frame) const {
  const float s = frame.box.scale;
  const glm::vec2 a = frame.box.toWindow({90, 40});
  const glm::vec2 b = a + glm::vec2(1100, 640) * s;
  frame.list.AddRectFilled(ui::im(a), ui::im(b), ui::rgba({0.0f, 0.0f, 0.0f, 0.85f}), 12 * s);
  const glm::vec4 title(0.98f, 0.76f, 0.2f, 1.0f), body(1.0f), action(0.8f, 0.85f, 0.9f, 1.0f);
  drawText(frame.list, "Mudwhisker: controls (F1 closes)", a + glm::vec2(30, 14) * s,
           {b.x, a.y + 50 * s}, 26 * s, title, TextAnchor::MiddleLeft);
  const float line = 21 * s, text = 17 * s;
  // The keyboard down the left half; the mouse and the gamepad down the right.
  glm::vec2 at[2] = {a + glm::vec2(30, 70) * s, a + glm::vec2(570, 70) * s};
  int column = 0;
  for (const HelpSection& section : helpSections()) {
    // A reference, so the steps below are kept in at[] and the next section in this column starts
    // where this one ended. Three entries take 27.3 + 63 + 16.8 = 107.1 units.
    glm::vec2& p = at[column];
    drawText(frame.list, section.title, p, p + glm::vec2(500 * s, line), 20 * s, title,
             TextAnchor::MiddleLeft);
    p.y += line * 1.3f;
    // A control gets 200 units of width and its description 310. An entry moves down by one line
    // even if its text wraps, so each has to fit on one.
    for (const auto& [control, what] : section.lines) {
      drawText(frame.list, control, p, p + glm::vec2(200 * s, line), text, body,
               TextAnchor::MiddleLeft);
      drawText(frame.list, what, p + glm::vec2(210 * s, 0), p + glm::vec2(520 * s, line), text,
               action, TextAnchor::MiddleLeft);
      p.y += line;
    }
    p.y += line * 0.8f;
    // The first section alone goes left and later ones stack on the right, so the order of
    // helpSections() decides the layout.
    column = 1;
  }
}

}  // namespace engine
