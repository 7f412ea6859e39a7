/*
 * Forwards each call to the engine that Engine::require() gives and keeps no state of its own.
 * Loads are only requested here: the active scene stays in place until the engine carries the
 * request out.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/engine.h"

namespace engine {

void SceneManager::registerScene(std::string name, int buildIndex,
                                 std::function<void(Scene&)> build) {
  Engine::require().registerScene(std::move(name), buildIndex, std::move(build));
}

void SceneManager::loadScene(std::string_view name) {
  Engine::require().requestSceneLoad(name, false);
}

void SceneManager::loadScene(int buildIndex) { Engine::require().requestSceneLoad(buildIndex); }

void SceneManager::loadSceneAsync(std::string_view name) {
  Engine::require().requestSceneLoad(name, true);
}

Scene& SceneManager::activeScene() { return Engine::require().activeScene(); }

bool SceneManager::isLoading() { return Engine::require().isLoadPending(); }

}  // namespace engine
