#include "content/ProgressPrefab.h"

#include "platform/core/engine.h"
#include "state/PlayerDataController.h"

namespace game::content {

engine::Prefab progressPrefab(const Catalogue& catalogue) {
  return engine::Prefab(
      "PlayerDataController", [defaults = catalogue.playerDataPrefab()](engine::GameObject& root) {
        auto& controller = root.addComponent<PlayerDataController>();
        controller.defaultPlayerDataObject = &engine::instantiate(defaults, &root.transform());
      });
}

}  // namespace game::content
