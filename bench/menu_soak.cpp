// Soak of the menu scene's round trips: 10,000 times an environment scene (the three in
// turn) is entered from the menus, then the menus again. After each round the
// menu must hold one progress owner and one ads object, and the live objects, handle
// slots, delayed calls, routines and main-thread queue must be back at the counts of the
// first rounds; exits 1 when any is not. A count is an argument: `menu_soak 500`.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "content/environment/EnvironmentScenes.h"
#include "content/menu/MenuScene.h"
#include "menu_trips.h"
#include "monetization/AdsManager.h"
#include "platform/core/engine.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace {

using game::MConstants;

constexpr int kRounds = 10'000;

struct Counts {
  std::size_t objects, slots, delayedCalls, routines, queued, progressOwners, adsObjects;
  bool operator==(const Counts&) const = default;
};

Counts counts(engine::Engine& e) {
  return {e.activeScene().objects().size() + e.persistentScene().objects().size(),
          e.handles().liveCount(),
          e.invokes().count(),
          e.routines().count(),
          engine::MainThreadQueue::pending(),
          engine::findObjectsOfType<game::PlayerDataController>().size(),
          engine::findObjectsOfType<game::AdsManager>().size()};
}

void print(const char* when, const Counts& c) {
  std::printf(
      "%-22s objects %zu, handle slots %zu, delayed calls %zu, routines %zu, queued %zu, "
      "progress owners %zu, ads objects %zu\n",
      when, c.objects, c.slots, c.delayedCalls, c.routines, c.queued, c.progressOwners,
      c.adsObjects);
}

using bench::enter;
using bench::environmentScene;

int rounds(int argc, char** argv) {
  if (argc < 2) return kRounds;
  int n = 0;
  const char* end = argv[1] + std::strlen(argv[1]);
  const auto [stop, error] = std::from_chars(argv[1], end, n);
  return error == std::errc() && stop == end && n > 0 ? n : kRounds;
}

}  // namespace

int main(int argc, char** argv) {
  const int total = rounds(argc, argv);
  engine::testkit::World world;
  engine::Debug::setSink({}, engine::LogLevel::Warning);
  // Only web links are fetched: this probe fails at once, and the soak needs no network.
  std::ofstream(world.dataDir() / "settings.json") << R"({"connectivityProbe": "none:"})";
  const auto content =
      std::make_shared<const game::content::GameContent>(game::content::GameContent::embedded());
  game::content::registerMenuScene(content);
  game::content::registerEnvironmentScenes(content);

  // First rounds let the owners, the pools and the queues reach their working size.
  enter(world, MConstants::MenuScene);
  for (int round = 0; round < 3; ++round) {
    enter(world, environmentScene(round));
    enter(world, MConstants::MenuScene);
  }
  const Counts first = counts(world.engine());
  print("after the first rounds", first);
  bool ok = first.progressOwners == 1 && first.adsObjects == 1;
  for (int i = 0; i < total && ok; ++i) {
    enter(world, environmentScene(i));
    enter(world, MConstants::MenuScene);
    const Counts now = counts(world.engine());
    if (!(now == first)) {
      std::printf("round %d:\n", i + 1);
      print("  counts", now);
      ok = false;
    }
  }
  print("at the end", counts(world.engine()));
  std::printf("%d round trips: %s\n", total, ok ? "flat" : "FAILED");
  return ok ? 0 : 1;
}
