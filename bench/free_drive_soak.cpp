// Soak of free driving: 1,000,000 frames of FREE mode in an environment scene, the vehicle
// driven round a ring of points through the on-screen buttons (backing off when it is
// stuck), while the ad and promotion panels cycle over it: every five seconds an
// interstitial is shown and closed (static and video in turn, as the pause menu asks for
// them) or the cross-promotion panel opened and closed, and a drive ended by a knock too
// many is revived with a rewarded video. Prints the live objects, handle slots, delayed
// calls, routines, the main-thread queue and RSS after a warm-up and at the end (each
// taken between two panels, well after a revive), and exits 1 when any of them grew, the
// vehicle never got going or left the map, or a panel did not come.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <glm/gtc/constants.hpp>

#include "content/AdsPrefab.h"
#include "content/CrossPromotionPrefab.h"
#include "content/GameContent.h"
#include "environment_boot.h"
#include "mission/HudMenuManager.h"
#include "mission/VehicleSpawner.h"
#include "monetization/AdsManager.h"
#include "monetization/CrossPromotion.h"
#include "monetization/InternetCheck.h"
#include "monetization/MediationInitialization.h"
#include "platform/ads/mobile_ads.h"
#include "platform/core/engine.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/testkit/world.h"
#include "resident_memory.h"
#include "state/MConstants.h"

namespace {

using game::MConstants;

constexpr long kFrames = 1'000'000;
constexpr long kWarmUpFrames = 20'000;
constexpr long kPanelEvery = 300;   // frames: five seconds at 60 a second
constexpr long kQuietFrames = 600;  // frames after a revive before the counts are taken
// The loop driven: round the free-driving start on a ring of points, at a town's speed.
constexpr int kRingPoints = 8;
constexpr float kRingRadius = 70.0f;  // metres
constexpr float kReach = 15.0f;       // metres from a point: on to the next
constexpr float kCruiseKmh = 45.0f;
constexpr float kSteerSlack = 4.0f;  // degrees off course left alone
// Up against something: slower than a walk this long, it backs off for a while.
constexpr float kStuckKmh = 2.0f;
constexpr long kStuckFrames = 180;
constexpr long kBackOffFrames = 120;
constexpr long kRssSlackKb = 2048;  // what an allocator keeps is not a leak
constexpr double kFrame = 1.0 / 60;
constexpr float kFloor = -50.0f;  // metres: below this the vehicle has left the map

struct Counts {
  std::size_t objects, slots, delayedCalls, routines, queued;
  long rssKb;
};

Counts counts(engine::Engine& e) {
  return {e.activeScene().objects().size() + e.persistentScene().objects().size(),
          e.handles().liveCount(),
          e.invokes().count(),
          e.routines().count(),
          engine::MainThreadQueue::pending(),
          bench::residentKb()};
}

void print(const char* when, const Counts& c) {
  std::printf(
      "%-24s objects %zu, handle slots %zu, delayed calls %zu, routines %zu, queued %zu, RSS "
      "%ld kB\n",
      when, c.objects, c.slots, c.delayedCalls, c.routines, c.queued, c.rssKb);
}

bool grew(const Counts& before, const Counts& after) {
  return after.objects > before.objects || after.slots > before.slots ||
         after.delayedCalls > before.delayedCalls || after.routines > before.routines ||
         after.queued > before.queued || after.rssKb > before.rssKb + kRssSlackKb;
}

// The ads object online, as the probe's first success starts it.
void startAds(engine::testkit::World& world) {
  engine::instantiate(game::content::adsPrefab(
      game::content::AdsDef::fromSettings(game::content::crossPromotionPrefab())));
  world.step();
  auto& ads = game::AdsManager::instance->gameObject();
  ads.getComponent<game::InternetCheck>()->isInternetAvailable = true;
  ads.getComponent<game::MediationInitialization>()->InitializeAdmobMediation();
}

void hold(const engine::Ref<engine::vehicle::DrivingButton>& button, bool held) {
  if (!button) return;
  if (held) {
    button->press();
  } else {
    button->release();
  }
}

class Drive {
 public:
  explicit Drive(engine::testkit::World& world) : world_(world) {}

  // One frame: the buttons worked towards the next point of the ring; every kPanelEvery
  // frames the next panel of the cycle. False when a panel did not show.
  bool frame(long i) {
    steer();
    if (i % kPanelEvery == 0 && !cyclePanel(i / kPanelEvery)) return false;
    if (MConstants::isGameOver && !revive()) return false;
    frame_ = i;
    ++framesSinceRevive_;
    world_.step(kFrame);
    engine::ads::SimulatedNetwork::instance().flush();
    measure();
    return true;
  }

  double metres() const { return metres_; }
  float lowest() const { return lowest_; }
  int interstitials() const { return interstitials_; }
  int promotions() const { return promotions_; }
  int revives() const { return revives_; }
  // Between two panels and well past the last revive, so what those left pending is done
  // and the counts compare like with like.
  bool quiet() const {
    return !MConstants::isGameOver && framesSinceRevive_ > kQuietFrames &&
           frame_ % kPanelEvery > kPanelEvery / 2;
  }

 private:
  bool cyclePanel(long n) {
    auto& network = engine::ads::SimulatedNetwork::instance();
    network.clearCalls();  // the simulation's record, not the game's memory
    if (n % 3 == 2) {
      game::AdsManager::instance->ShowCrossPromotion();
      return closePromotion(n, "the cross-promotion panel");
    }
    game::AdsManager::instance->ShowPauseAd();
    if (network.showing()) {
      network.finishShow();
      ++interstitials_;
      return true;
    }
    // Not loaded yet: the adapter shows the promotion instead, as it does in the game.
    return closePromotion(n, "the promotion shown in the interstitial's place");
  }
  // A knock too many ends free driving too; the revive is taken with its video, as a
  // player with one on offer would.
  bool revive() {
    const auto& hud = game::HudMenuManager::instance;
    if (!hud || !hud->reviveMenu) return report(revives_, "the revive offer");
    if (!hud->reviveMenu->activeInHierarchy()) return true;  // it opens in a frame or two
    world_.click("Canvas/Hud/Revive/Yes");
    auto& network = engine::ads::SimulatedNetwork::instance();
    if (!network.showing()) return report(revives_, "the revive's video");
    network.finishShow(true);
    ++revives_;
    framesSinceRevive_ = 0;
    return true;
  }
  bool closePromotion(long n, const char* what) {
    auto* panel = engine::findObjectOfType<game::CrossPromotion>();
    if (!panel) return report(n, what);
    panel->OnClose();
    ++promotions_;
    return true;
  }
  static engine::Transform* vehicle() {
    const auto& spawner = game::VehicleSpawner::instance;
    return spawner ? spawner->playerTransform.get() : nullptr;
  }
  void steer() {
    auto* buttons = engine::findObjectOfType<engine::vehicle::DrivingButtons>();
    engine::Transform* car = vehicle();
    if (!buttons || !car) return;
    const float angle = glm::two_pi<float>() * static_cast<float>(next_) / kRingPoints;
    const glm::vec2 target{kRingRadius * std::sin(angle), kRingRadius * std::cos(angle)};
    const glm::vec2 at{car->position().x, car->position().z};
    if (glm::length(target - at) < kReach) next_ = (next_ + 1) % kRingPoints;
    const glm::vec2 forward = glm::normalize(glm::vec2{car->forward().x, car->forward().z});
    const glm::vec2 to = glm::normalize(target - at);
    // Positive to the right, as the engine turns.
    const float off =
        glm::degrees(std::atan2(forward.y * to.x - forward.x * to.y, glm::dot(forward, to)));
    const auto* controller = car->gameObject().getComponent<engine::vehicle::CarController>();
    const float kmh = controller ? controller->speed() : 0.0f;
    stuckFrames_ = kmh < kStuckKmh ? stuckFrames_ + 1 : 0;
    if (stuckFrames_ > kStuckFrames) backOffFrames_ = kBackOffFrames;
    const bool backing = backOffFrames_ > 0;
    if (backing) --backOffFrames_;
    // The brake held at a standstill backs the vehicle up, turning the other way.
    hold(buttons->gas, !backing && kmh < kCruiseKmh);
    hold(buttons->brake, backing);
    hold(buttons->right, backing ? off < -kSteerSlack : off > kSteerSlack);
    hold(buttons->left, backing ? off > kSteerSlack : off < -kSteerSlack);
  }
  // How far the player's vehicle has gone: free driving that stands still soaks nothing.
  void measure() {
    engine::Transform* car = vehicle();
    if (!car) return;
    const glm::vec3 at = car->position();
    if (last_) metres_ += glm::length(at - *last_);
    lowest_ = std::min(lowest_, at.y);
    last_ = at;
  }
  static bool report(long n, const char* what) {
    std::printf("panel %ld: %s did not show\n", n, what);
    return false;
  }

  engine::testkit::World& world_;
  int next_ = 0;
  long stuckFrames_ = 0;
  long backOffFrames_ = 0;
  std::optional<glm::vec3> last_;
  float lowest_ = 0.0f;
  double metres_ = 0.0;
  int interstitials_ = 0;
  int promotions_ = 0;
  int revives_ = 0;
  long frame_ = 0;
  long framesSinceRevive_ = 0;
};

}  // namespace

int main() {
  engine::testkit::World world;
  std::ofstream(world.dataDir() / "settings.json") << R"({"connectivityProbe": "none:"})";
  auto content =
      std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded());
  bench::bootEnvironments(content);
  startAds(world);
  MConstants::CurrentGameMode = game::GAME_MODES::FREE;
  engine::SceneManager::loadScene(MConstants::Env_1);
  world.step(kFrame);

  Drive drive(world);
  long i = 0;
  for (; i < kWarmUpFrames || !drive.quiet(); ++i) {
    if (!drive.frame(i)) return 1;
  }
  const Counts before = counts(world.engine());
  print("after the warm-up", before);
  for (; i < kFrames || !drive.quiet(); ++i) {
    if (!drive.frame(i)) return 1;
    if (i % 200'000 == 0) print(("frame " + std::to_string(i)).c_str(), counts(world.engine()));
  }
  const Counts after = counts(world.engine());
  print("after 1,000,000 frames", after);
  std::printf(
      "driven %.0f km, lowest at %.1f m; %d interstitials and %d promotion panels shown and "
      "closed, %d revives with a video\n",
      drive.metres() / 1000.0, static_cast<double>(drive.lowest()), drive.interstitials(),
      drive.promotions(), drive.revives());
  // A vehicle that never moved, or fell off the map, soaked nothing.
  const bool drove =
      drive.metres() > 10'000.0 && drive.lowest() > kFloor && drive.interstitials() > 0;
  const bool flat = drove && !grew(before, after) &&
                    engine::SceneManager::activeScene().name() == MConstants::Env_1;
  std::printf("%s\n", flat ? "flat" : "FAILED");
  return flat ? 0 : 1;
}
