#pragma once
// The trips the menu benchmarks make: into a scene for its first frames, and the
// environment of each round in turn.
#include <string>

#include "platform/core/engine.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"

namespace bench {

// Loads the scene and runs its first frames: awake, start and the first updates.
inline void enter(engine::testkit::World& world, const std::string& scene) {
  engine::SceneManager::loadScene(scene);
  world.step();
  world.step();
}

// The three environments in turn, each with a level that lies in it (levels 1, 2 and 3
// lie in environments 1, 2 and 3), as the level list would have chosen.
inline const std::string& environmentScene(int round) {
  using game::MConstants;
  const std::string* scenes[] = {&MConstants::Env_1, &MConstants::Env_2, &MConstants::Env_3};
  MConstants::CurrentLevelNumber = round % 3 + 1;
  return *scenes[MConstants::GetEnv()];
}

}  // namespace bench
