/*
 * Works through a list of commands, one advance() per drawn frame. Each call first settles the
 * wait or hold in progress, then runs commands back to back until one needs time or another frame.
 * Clicks and keys are only queued as window events, so their effect shows after the next frame. A
 * failed command and a quit both stop the script the same way; only the status tells them apart.
 */
#include "script_player.h"

#include <cstdio>

#include "../sim/widgets.h"
#include "desktop_game.h"
#include "platform/core/engine.h"
#include "platform/device/screenshots.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/text.h"

namespace desktop {
namespace {

constexpr int kExitScriptFailed = 3;
using Kind = sim::Command::Kind;

}  // namespace

bool ScriptPlayer::advance(double frameSeconds) {
  if (ended_) return false;
  nextFrame_ = false;
  if (!waiting(frameSeconds)) return !ended_;
  // The hold's time is up. Its key is let go before the next command runs, so that command's own
  // key events queue behind the release.
  if (holding_) {
    game_.pressKey(holding_->key, false);
    holding_ = nullptr;
  }
  while (!ended_ && !nextFrame_ && !waitingFor_ && waitLeft_ <= 0 && next_ < commands_.size()) {
    const sim::Command& command = commands_[next_++];
    std::printf("> %s\n", command.text.c_str());
    if (!run(command)) end();
  }
  // The last command may still be under way: a closing screenshot needs one more frame, and a
  // closing hold must have its key released before the window is told to close.
  if (next_ >= commands_.size() && !nextFrame_ && !waitingFor_ && waitLeft_ <= 0 && !holding_)
    end();
  return !ended_;
}

// True once the current wait is over; a "wait for" that runs out of time fails the script.
bool ScriptPlayer::waiting(double frameSeconds) {
  if (waitingFor_) {
    // Looked up before the clock is charged, so an object that appears on the very frame the time
    // runs out still counts.
    if (shown(waitingFor_->path)) {
      waitingFor_ = nullptr;
      waitLeft_ = 0;
      return true;
    }
    waitLeft_ -= frameSeconds;
    if (waitLeft_ < 0 && !fail(*waitingFor_, waitingFor_->path + " was not shown in time")) end();
    return false;
  }
  // A wait of 0.5 with frames of 0.2 goes 0.3, 0.1, -0.1 and is over on the third call. The
  // overshoot is not carried on, since the next wait assigns a fresh value.
  waitLeft_ -= frameSeconds;
  return waitLeft_ <= 0;
}

bool ScriptPlayer::shown(const std::string& path) {
  const engine::GameObject* object = engine::Engine::require().findObject(path);
  return object && object->activeInHierarchy();
}

bool ScriptPlayer::run(const sim::Command& command) {
  switch (command.kind) {
    case Kind::Wait:
      waitLeft_ = command.seconds;
      return true;
    case Kind::WaitFor:
      if (!shown(command.path)) {
        // Points into commands_, which must therefore not grow or shrink while the script plays;
        // holding_ relies on the same.
        waitingFor_ = &command;
        waitLeft_ = command.seconds;
      }
      return true;
    case Kind::Hold:
      game_.pressKey(command.key, true);
      holding_ = &command;
      waitLeft_ = command.seconds;
      return true;
    case Kind::Key:
      game_.pressKey(command.key, command.on);
      return true;
    case Kind::Tap:
      return tap(command);
    case Kind::Widgets:
      for (const std::string& line : sim::widgetLines()) std::printf("  %s\n", line.c_str());
      return true;
    case Kind::ExpectText:
    case Kind::ExpectActive:
    case Kind::ExpectScene:
      return expect(command);
    case Kind::Screenshot:
      engine::Screenshots::capture(command.path);  // written once the next frame is drawn
      nextFrame_ = true;
      return true;
    case Kind::Autopilot:
      game_.setAutopilot(command.on);
      return true;
    case Kind::Quit:
      return false;
  }
  return true;
}

// A click at the centre of the button, when a finger there would reach it; otherwise the
// runner's tap says why it can't (and, not reaching the button, taps nothing).
bool ScriptPlayer::tap(const sim::Command& command) {
  engine::GameObject* object = engine::Engine::require().findObject(command.path);
  engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
  if (button && object->activeInHierarchy()) {
    const engine::Rect& r = button->rect();
    const glm::vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    if (engine::buttonAt(centre) == button) {
      game_.click(centre);
      // Stops the batch here, so that a following expect sees what the click did.
      nextFrame_ = true;
      return true;
    }
  }
  const std::string why = sim::tap(command.path);
  return why.empty() || fail(command, why);
}

bool ScriptPlayer::expect(const sim::Command& command) {
  if (command.kind == Kind::ExpectScene) {
    const std::string& name = engine::SceneManager::activeScene().name();
    return name == command.value || fail(command, "the scene is " + name);
  }
  engine::GameObject* object = engine::Engine::require().findObject(command.path);
  if (!object) return fail(command, "no object at " + command.path);
  if (!object->activeInHierarchy()) return fail(command, command.path + " is not active");
  if (command.kind == Kind::ExpectActive) return true;
  auto* text = object->getComponent<engine::Text>();
  if (!text) return fail(command, "no text at " + command.path);
  return text->text() == command.value || fail(command, "it shows \"" + text->text() + "\"");
}

// The result is always false, which lets callers write `condition || fail(...)` and makes
// advance() end the script.
bool ScriptPlayer::fail(const sim::Command& command, const std::string& why) {
  std::fflush(stdout);
  std::printf("script line %d failed: %s: %s\n", command.line, command.text.c_str(), why.c_str());
  status_ = kExitScriptFailed;
  return false;
}

void ScriptPlayer::end() {
  if (ended_) return;
  ended_ = true;
  game_.close();
}

}  // namespace desktop
