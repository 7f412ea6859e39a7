#pragma once
// A world that boots like the menus: the progress owner, the scenes registered, then the
// chosen mission's environment loaded. Tests of the environment scenes derive from it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/GameContent.h"
#include "content/ProgressPrefab.h"
#include "content/environment/EnvironmentScenes.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

class EnvironmentStage : public ::testing::Test {
 public:
  EnvironmentStage()
      : EnvironmentStage(std::make_shared<const game::content::GameContent>(
            game::content::GameContent::embedded())) {}
  // A stage whose scenes are built from the given content instead of data/.
  explicit EnvironmentStage(std::shared_ptr<const game::content::GameContent> given)
      : content(std::move(given)) {
    engine::instantiate(game::content::progressPrefab(content->catalogue));
    game::content::registerEnvironmentScenes(content);
    engine::SceneManager::registerScene(game::MConstants::MenuScene, 0, [](engine::Scene&) {});
  }

  void play(int level, game::GAME_MODES mode = game::GAME_MODES::LEVEL) {
    game::MConstants::CurrentGameMode = mode;
    game::MConstants::CurrentLevelNumber = level;
    record().LastUnlockedLevel = level;
    record().currentSelectLevel = level;
    engine::SceneManager::loadScene(game::MConstants::GetEnv() + 1);
    world.step();
    world.step();
  }

  game::PlayerDataSerializeable& record() {
    return game::PlayerDataController::Instance->playerData;
  }
  engine::GameObject& at(std::string_view path) {
    engine::GameObject* object = world.find(path);
    if (!object) throw std::runtime_error("nothing at " + std::string(path));
    return *object;
  }
  engine::GameObject& vehicle() { return *engine::findWithTag("Player"); }

  // Puts the vehicle into a volume for a moment, standing still.
  void driveInto(std::string_view path) {
    engine::GameObject& car = vehicle();
    car.getComponent<engine::Rigidbody>()->setVelocity(glm::vec3(0.0f));
    car.transform().setPositionAndRotation(at(path).transform().position() + glm::vec3(0, 0.6f, 0),
                                           at(path).transform().rotation());
    world.runFor(0.1);
  }

  engine::testkit::World world;
  std::shared_ptr<const game::content::GameContent> content;
};
