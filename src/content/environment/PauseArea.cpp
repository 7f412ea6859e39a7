/*
 * Builds three covering panels under the HUD object, each hidden when made. The pause and revive
 * panels carry a manager whose methods their buttons call, so the manager is added before the
 * buttons; the loading overlay has only text. The HUD must exist already, since each function goes
 * through hud.hud.
 */
#include "content/environment/PauseArea.h"

#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "mission/HudMenuManager.h"
#include "mission/PauseMenuManager.h"
#include "mission/ReviveMenuManager.h"

namespace game::content {

engine::Ref<engine::GameObject> buildPause(const Hud& hud) {
  engine::GameObject& panel = addPanel(hud.hud->gameObject(), "Pause");
  panel.setActive(false);
  auto& pause = panel.addComponent<PauseMenuManager>();
  addText(panel, "Title", {540, 160, 200, 60}, "Paused");
  addButton(panel, "Resume", {540, 260, 200, 70}, call(pause, &PauseMenuManager::Resume));
  addButton(panel, "Retry", {540, 350, 200, 70}, call(pause, &PauseMenuManager::Retry));
  // Exit is wired to Continue; the way back into the mission is Resume above.
  addButton(panel, "Exit", {540, 440, 200, 70}, call(pause, &PauseMenuManager::Continue));
  // Unlike the revive and loading panels, this one is not stored on the HUD, so the caller has to
  // pass it on.
  return &panel;
}

void buildRevive(const Hud& hud) {
  engine::GameObject& panel = addPanel(hud.hud->gameObject(), "Revive");
  panel.setActive(false);
  auto& revive = panel.addComponent<ReviveMenuManager>();
  addText(panel, "Question", {390, 200, 500, 120}, "Watch a video to carry on from here?");
  addButton(panel, "Yes", {430, 400, 180, 70}, call(revive, &ReviveMenuManager::YesRevive));
  addButton(panel, "No", {670, 400, 180, 70}, call(revive, &ReviveMenuManager::NoRevive));
  hud.hud->reviveMenu = &panel;
}

void buildLoading(const Hud& hud) {
  engine::GameObject& overlay = addPanel(hud.hud->gameObject(), "Loading", kFullCanvas, "loading");
  overlay.setActive(false);
  addText(overlay, "Text", {540, 330, 200, 60}, "Loading...");
  hud.hud->loading = &overlay;
}

}  // namespace game::content
