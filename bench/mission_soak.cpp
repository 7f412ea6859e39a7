// Soak of a mission's whole round: 1,000 times the environment scene is loaded, the
// mission lost, the revive taken (even rounds, then lost again) or declined, the results
// shown and the mission retried. After each round the live objects, handle slots, delayed
// calls and routines must be back at the counts of the first loaded scene; exits 1 when
// any is not, or when a step of the round did not happen.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "environment_boot.h"
#include "mission/HudMenuManager.h"
#include "platform/core/engine.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace {

using game::MConstants;

constexpr int kRounds = 1'000;
constexpr int kLevel = 2;
constexpr double kFrame = 1.0 / 60;

struct Counts {
  std::size_t objects, slots, delayedCalls, routines;
  bool operator==(const Counts&) const = default;
};

Counts counts(engine::Engine& e) {
  return {e.activeScene().objects().size() + e.persistentScene().objects().size(),
          e.handles().liveCount(), e.invokes().count(), e.routines().count()};
}

void print(const char* when, const Counts& c) {
  std::printf("%-20s objects %zu, handle slots %zu, delayed calls %zu, routines %zu\n", when,
              c.objects, c.slots, c.delayedCalls, c.routines);
}

class Round {
 public:
  explicit Round(engine::testkit::World& world) : world_(world) {}

  // The first load, as the menus start a mission.
  void load() {
    MConstants::CurrentGameMode = game::GAME_MODES::LEVEL;
    MConstants::CurrentLevelNumber = kLevel;
    record().LastUnlockedLevel = kLevel;
    record().currentSelectLevel = kLevel;
    engine::SceneManager::loadScene(MConstants::GetEnv() + 1);
    settle();
  }

  // One round from a freshly loaded scene to the next one; false names the step that
  // did not happen.
  const char* play(bool revive) {
    world_.click("Canvas/Hud/MissionInfo/Start");
    world_.runFor(0.5);
    lose();
    if (revive) {
      // What the revive video's reward does.
      game::HudMenuManager::instance->Revive();
      world_.runFor(0.5);
      if (MConstants::isGameOver) return "revive";
      lose();
    }
    world_.click("Canvas/Hud/Revive/No");
    world_.step();
    if (!shown("Canvas/Hud/Results/Panel/Fail")) return "results";
    const std::uint64_t hud = game::HudMenuManager::instance.handle().generation;
    world_.click("Canvas/Hud/Results/Panel/Retry");
    settle();
    // A new scene brings a new HUD.
    const bool reloaded =
        game::HudMenuManager::instance && game::HudMenuManager::instance.handle().generation != hud;
    if (!reloaded || shown("Canvas/Hud/Results") || MConstants::isGameOver) return "retry";
    return nullptr;
  }

 private:
  // A loss with the revive on offer, as the game over shows it when a video is ready
  // (the soak runs without the ad network).
  void lose() {
    MConstants::isPlayerWin = false;
    MConstants::isGameOver = true;
    game::HudMenuManager::instance->reviveMenu->setActive(true);
    world_.step();
  }
  // The load completes a frame or two later; a few more let every start run.
  void settle() {
    for (int i = 0; i < 5; ++i) world_.step(kFrame);
  }
  bool shown(std::string_view path) {
    engine::GameObject* object = world_.find(path);
    return object && object->activeInHierarchy();
  }
  game::PlayerDataSerializeable& record() {
    return game::PlayerDataController::Instance->playerData;
  }

  engine::testkit::World& world_;
};

}  // namespace

int main() {
  engine::testkit::World world;
  // Only warnings are printed; the world's own record of every line would read as growth.
  bench::bootEnvironments(
      std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded()));

  Round round(world);
  round.load();
  const Counts start = counts(world.engine());
  print("loaded", start);
  for (int i = 0; i < kRounds; ++i) {
    const bool revive = i % 2 == 0;
    if (const char* missed = round.play(revive)) {
      std::printf("round %d (%s): the %s step did not happen\n", i + 1,
                  revive ? "revived" : "declined", missed);
      return 1;
    }
    const Counts now = counts(world.engine());
    if (!(now == start)) {
      std::printf("round %d (%s): counts moved\n", i + 1, revive ? "revived" : "declined");
      print("now", now);
      return 1;
    }
    if ((i + 1) % 250 == 0) print(("after " + std::to_string(i + 1)).c_str(), now);
  }
  std::printf("flat after %d rounds\n", kRounds);
  return 0;
}
