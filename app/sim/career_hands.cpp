#include "career_hands.h"

#include <cmath>

#include "platform/ads/mobile_ads.h"
#include "platform/core/engine.h"
#include "widgets.h"

namespace sim {

void CareerHands::frame() {
  runner_.frame();
  watchShownAd();
  closePromotion();
}

bool CareerHands::tap(const std::string& path, double seconds) {
  for (int i = framesIn(seconds); i >= 0; --i) {
    const std::string why = sim::tap(path);
    if (why.empty()) {
      frame();  // what the tap started gets its frame
      return true;
    }
    failure_ = "tap " + path + ": " + why;
    if (i > 0) frame();
  }
  return false;
}

bool CareerHands::waitFor(const std::string& path, double seconds) {
  return runUntil([&] { return shown(path); }, seconds) || fail(path + " was not shown in time");
}

bool CareerHands::runUntil(const std::function<bool()>& done, double seconds) {
  for (int i = framesIn(seconds); i >= 0; --i) {
    if (done()) return true;
    if (i > 0) frame();
  }
  return false;
}

bool CareerHands::fail(std::string why) {
  failure_ = std::move(why);
  return false;
}

bool CareerHands::shown(const std::string& path) {
  const engine::GameObject* object = engine::Engine::require().findObject(path);
  return object && object->activeInHierarchy();
}

// A full-screen ad is sat through to its end; a rewarded one then grants what it was for.
void CareerHands::watchShownAd() {
  auto& network = engine::ads::SimulatedNetwork::instance();
  if (!network.showing()) return;
  network.finishShow(true);
  network.flush();  // its callbacks are posted before the next frame
}

// The panel is a root of the scene, where its path finds it without a look through every
// object, as a type would.
void CareerHands::closePromotion() {
  const std::string window = "CrossPromotion/Backdrop/Window";
  if (shown(window)) sim::tap(window + "/Close");
}

int CareerHands::framesIn(double seconds) const {
  return static_cast<int>(std::llround(seconds / runner_.frameSeconds()));
}

}  // namespace sim
