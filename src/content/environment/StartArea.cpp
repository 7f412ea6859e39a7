/*
 * Builds the count-in and the briefing of a mission's start and hands their widgets to one
 * ReadyToGO. The overlay, the count texts and the briefing panel are built hidden, and the
 * component keeps references to switch them by.
 */
#include "content/environment/StartArea.h"

#include "content/builders/Bindings.h"
#include "content/builders/Markers.h"
#include "content/builders/Widgets.h"
#include "mission/HudMenuManager.h"
#include "mission/ReadyToGO.h"

namespace game::content {

engine::Ref<ReadyToGO> buildStart(const Hud& hud, std::string briefing) {
  engine::GameObject& parent = hud.hud->gameObject();
  engine::GameObject& start = addChild(parent, "ReadyToGo");
  auto& ready = start.addComponent<ReadyToGO>();
  ready.vehicleButtons = hud.driving;
  engine::Image& black = addImage(start, "Black", kFullCanvas, "black");
  black.setColour({0.0f, 0.0f, 0.0f, 0.6f});
  black.setRaycastTarget(false);  // the overlay must not swallow the first taps on the controls
  black.gameObject().setActive(false);
  ready.blackImage = &black.gameObject();
  // The order matters: TextArray holds "3" at index 0 and "GO" at index 3. The four share one
  // rectangle, so two shown together would overlap.
  for (const char* step : {"3", "2", "1", "GO"}) {
    engine::Text& text = addText(start, std::string("Count") + step, {540, 260, 200, 200}, step);
    text.setFontSize(96);
    text.gameObject().setActive(false);
    ready.TextArray.emplace_back(&text.gameObject());
  }

  // Placed beside ReadyToGo under the HUD rather than inside it, so the briefing can be shown
  // without the count.
  engine::GameObject& info = addPanel(parent, "MissionInfo", {240, 140, 800, 440}, "briefing");
  info.setActive(false);
  addText(info, "Briefing", {280, 180, 720, 240}, std::move(briefing));
  addButton(info, "Start", {540, 480, 200, 70}, call(ready, &ReadyToGO::StartGame));
  ready.MissionInfo = &info;
  return &ready;
}

}  // namespace game::content
