#pragma once
// The stage the world content is tried on: a mission scene of one level whose vehicle
// starts at the origin facing +Z, and a "World" root for the sets along its road.
#include <functional>

#include "content/builders/Markers.h"
#include "mission/mission_scene.h"
#include "platform/testkit/world.h"

namespace world_stage {

inline constexpr double kStep = 0.02;  // one frame, one physics step

struct Road {
  explicit Road(engine::testkit::World& world, game::GAME_MODES mode = game::GAME_MODES::LEVEL)
      : world(world), m((mwtest::chooseMission(mode), mwtest::progress(), world)) {
    level = &m.addLevel({0, 0, 0});
    root = &game::content::addRoot(world.scene(), "World");
  }

  // Wakes the scene and waits for the spawned vehicle and the driving controls.
  engine::GameObject& open() {
    m.wake();
    bool ready = world.runUntil(
        [&] { return m.player() && m.buttons->enabled() && m.gas->gameObject().activeSelf(); }, 2.0,
        kStep);
    if (!ready) throw std::runtime_error("the mission never handed over the controls");
    return *m.player();
  }

  // Full throttle down the road until done answers true.
  bool driveUntil(const std::function<bool()>& done, double seconds) {
    m.gas->press();
    bool reached = world.runUntil(done, seconds, kStep);
    m.gas->release();
    return reached;
  }

  engine::testkit::World& world;
  mwtest::MissionScene m;
  game::Level* level = nullptr;
  engine::GameObject* root = nullptr;
};

}  // namespace world_stage
