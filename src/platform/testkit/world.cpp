/*
 * Runs an engine inside a test with its own data directory and a captured log. The constructor
 * makes the directory, hooks the log, then starts and seeds the engine; the test steps time,
 * clicks objects by path and reads the log. The destructor clears the ad network, ends the engine,
 * restores the log sink and deletes the directory.
 */
#include "platform/testkit/world.h"

#include <random>
#include <stdexcept>

#include "platform/ads/simulated_network.h"
#include "platform/device/application.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace engine::testkit {
namespace {
std::filesystem::path makeTempDir() {
  std::random_device entropy;
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto dir = base / ("mudwhisker-test-" + std::to_string(entropy()));
    // False means the name is already taken, so another is tried; other failures throw from the
    // call itself.
    if (std::filesystem::create_directory(dir)) return dir;
  }
  throw std::runtime_error("World: cannot make a temporary data directory");
}
}  // namespace

World::World(std::uint64_t seed) : dataDir_(makeTempDir()) {
  // Set before the engine exists, so its start-up messages are captured too.
  previousSink_ = Debug::setSink([this](LogLevel level, const std::string& text) {
    lines_.push_back(text);
    entries_.push_back({level, text});
  });
  engine_ = std::make_unique<Engine>("test");  // resets every process-wide state
  Random::seed(seed);
  Application::setDataPath(dataDir_);
}

World::~World() {
  // Nothing of this test's ad traffic reaches the next one.
  ads::SimulatedNetwork::instance().flush();
  ads::SimulatedNetwork::instance().reset();
  // Has to end before the sink is restored, so that messages logged during shutdown are still
  // captured here.
  engine_.reset();
  Debug::setSink(std::move(previousSink_));
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

void World::step(double realSeconds) { engine_->step(realSeconds); }

void World::runFor(double realSeconds, double frameSeconds) {
  // The half frame of tolerance rounds to the nearest count: 0.1 s in frames of 0.03 takes 3
  // steps, not 4.
  for (double elapsed = 0; elapsed + frameSeconds * 0.5 < realSeconds; elapsed += frameSeconds) {
    step(frameSeconds);
  }
}

bool World::runUntil(std::function<bool()> done, double timeoutSeconds, double frameSeconds) {
  for (double elapsed = 0; elapsed < timeoutSeconds; elapsed += frameSeconds) {
    if (done()) return true;
    step(frameSeconds);
  }
  // The last step may have met the condition, so it is checked once more.
  return done();
}

Scene& World::scene() { return engine_->activeScene(); }

GameObject* World::find(std::string_view path) { return engine_->findObject(path); }

void World::click(std::string_view path) {
  GameObject* object = find(path);
  if (!object) {
    throw std::invalid_argument("World::click: no object at '" + std::string(path) + "'");
  }
  // Calls click() directly, with no pointer or hit test; a Button is preferred to a Toggle on the
  // same object.
  if (auto* button = object->getComponent<Button>()) return button->click();
  if (auto* toggle = object->getComponent<Toggle>()) return toggle->click();
  throw std::invalid_argument("World::click: no Button or Toggle on '" + std::string(path) + "'");
}

bool World::logContains(std::string_view text) const {
  for (const auto& line : lines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine::testkit
