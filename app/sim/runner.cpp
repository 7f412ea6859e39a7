#include "runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>

#include "controls.h"
#include "platform/ads/mobile_ads.h"
#include "platform/core/scene_manager.h"
#include "platform/device/application.h"
#include "platform/device/input.h"
#include "platform/device/screenshots.h"
#include "platform/device/web_request.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/ui/text.h"
#include "say.h"
#include "widgets.h"

namespace sim {
namespace {

using Kind = Command::Kind;

bool fail(const Command& command, const std::string& why) {
  std::fflush(stdout);
  std::printf("script line %d failed: %s: %s\n", command.line, command.text.c_str(), why.c_str());
  return false;
}

void printWidgets() {
  for (const std::string& line : widgetLines()) std::printf("  %s\n", line.c_str());
}

// The sim's screenshot: the widget list as text, where the desktop build puts its picture.
void screenshot(const std::string& name) {
  const std::filesystem::path path = engine::Screenshots::capture(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : widgetLines()) out << line << '\n';
  say("screenshot: " + path.string());
}

// A request's worker posts its answer before it counts as finished, and the network's
// callbacks post theirs before flush returns: both are drained by the next frame.
void awaitOtherThreads(engine::Engine& engine) {
  if (auto* requests = engine.findSystem<engine::WebRequests>()) {
    while (requests->running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  engine::ads::SimulatedNetwork::instance().flush();
}

}  // namespace

void Runner::frame() {
  // Before the step for the work started between frames (a scene loaded at once starts its
  // probe as it wakes, a tap asks for an ad), after it for the work the frame started, so
  // what is read between frames has settled too.
  if (steady_) awaitOtherThreads(engine_);
  const Controls controls =
      autopilotOn_ ? autopilot_->decide(static_cast<float>(frameSeconds_)) : fromKeys();
  // Looked for again only when the ones held are gone or hidden: a look goes through
  // every object of the scene.
  if (!buttons_ || !buttons_->gameObject().activeInHierarchy()) {
    buttons_ = engine::findObjectOfType<engine::vehicle::DrivingButtons>();
  }
  press(controls, buttons_.get());
  engine_.step(frameSeconds_);
  if (steady_) awaitOtherThreads(engine_);
  if (!narrating_) return;
  narrator_.afterFrame();
  menuNarrator_.afterFrame();
}

void Runner::runFor(double seconds) {
  const auto frames = static_cast<long long>(std::llround(seconds / frameSeconds_));
  for (long long i = 0; i < frames && !stopped(); ++i) frame();
}

bool Runner::runToResults(long long maxFrames) {
  for (long long i = 0; i < maxFrames && !stopped(); ++i) {
    frame();
    if (narrator_.resultsShown()) return true;
  }
  return narrator_.resultsShown();
}

bool Runner::runUntilActive(const std::string& path, double seconds) {
  const auto frames = static_cast<long long>(std::llround(seconds / frameSeconds_));
  for (long long i = 0; i <= frames && !stopped(); ++i) {
    const engine::GameObject* object = engine_.findObject(path);
    if (object && object->activeInHierarchy()) return true;
    if (i < frames) frame();
  }
  return false;
}

void Runner::setAutopilot(bool on) {
  if (autopilotOn_ && !on) autopilot_->release();
  autopilotOn_ = on;
}

void Runner::setNarrating(bool on) {
  narrating_ = on;
  setStoryTold(on);  // the autopilot's remarks too
}

void Runner::freshAutopilot() {
  setAutopilot(false);
  autopilot_ = std::make_unique<Autopilot>(missions_);
}

bool Runner::stopped() const { return quit_ || engine::Application::isQuitRequested(); }

int Runner::runScript(const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    if (stopped()) break;
    std::printf("> %s\n", command.text.c_str());
    if (!runCommand(command)) return 3;
  }
  return 0;
}

bool Runner::runCommand(const Command& command) {
  switch (command.kind) {
    case Kind::Wait:
      runFor(command.seconds);
      return true;
    case Kind::WaitFor:
      return runUntilActive(command.path, command.seconds) ||
             fail(command, command.path + " was not shown in time");
    case Kind::Tap: {
      const std::string why = tap(command.path);
      return why.empty() || fail(command, why);
    }
    case Kind::Key:
      engine::Input::setKey(command.key, command.on);
      return true;
    case Kind::Hold:
      engine::Input::setKey(command.key, true);
      runFor(command.seconds);
      engine::Input::setKey(command.key, false);
      return true;
    case Kind::Widgets:
      printWidgets();
      return true;
    case Kind::Screenshot:
      screenshot(command.path);
      return true;
    case Kind::Autopilot:
      setAutopilot(command.on);
      return true;
    case Kind::Quit:
      quit_ = true;
      return true;
    default:
      return expect(command);
  }
}

bool Runner::expect(const Command& command) {
  if (command.kind == Kind::ExpectScene) {
    const std::string& name = engine::SceneManager::activeScene().name();
    return name == command.value || fail(command, "the scene is " + name);
  }
  engine::GameObject* object = engine_.findObject(command.path);
  if (!object) return fail(command, "no object at " + command.path);
  if (!object->activeInHierarchy()) return fail(command, command.path + " is not active");
  if (command.kind == Kind::ExpectActive) return true;
  auto* text = object->getComponent<engine::Text>();
  if (!text) return fail(command, "no text at " + command.path);
  return text->text() == command.value || fail(command, "it shows \"" + text->text() + "\"");
}

}  // namespace sim
