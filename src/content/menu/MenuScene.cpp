/*
 * Assembles the whole menu scene from its areas and registers the builder with the scene manager.
 * The order in buildMenuScene carries the dependencies: the main menu supplies the panels for the
 * later areas, and the garage supplies the spot that the camera circles.
 */
#include "content/menu/MenuScene.h"

#include "content/DeviceTier.h"
#include "content/menu/EnvironmentSelectionArea.h"
#include "content/menu/GarageArea.h"
#include "content/menu/GrantsArea.h"
#include "content/menu/LevelListArea.h"
#include "content/menu/LoadingArea.h"
#include "content/menu/MainMenuArea.h"
#include "content/menu/MenuCameraArea.h"
#include "content/menu/ModeSelectionArea.h"
#include "content/menu/SettingsArea.h"
#include "monetization/PromoController.h"
#include "platform/core/prefab.h"
#include "platform/core/scene_manager.h"
#include "state/MConstants.h"

namespace game::content {

void buildMenuScene(engine::Scene& scene, const GameContent& content,
                    const Promotions& promotions) {
  // The tier decides whether videos may load, so it runs before the ads object exists.
  addDeviceTier(scene);
  // The promotion object outlives the menu; a second one would fork the click record.
  if (!PromoController::instance) engine::instantiate(promotions.prefab());
  const Menu menu = buildMainMenu(scene, content.catalogue);
  buildMenuPromotion(menu, promotions.pictures());
  buildModeSelection(menu);
  buildEnvironmentSelection(menu, content.catalogue);
  buildLevelList(menu);
  // Kept in a local because two later steps depend on it: the camera needs its spot and the grants
  // need the garage itself.
  const Garage garage = buildGarage(scene, menu, content.catalogue);
  const engine::Ref<engine::Camera> camera = buildMenuCamera(scene, *garage.spot);
  buildSettings(menu, *camera);
  buildLoading(menu);
  buildGrants(menu, garage, promotions);
}

// The builder captures both shared pointers by value, so content and promotions stay alive as long
// as the registration and serve each build of the scene without being read again.
void registerMenuScene(std::shared_ptr<const GameContent> content) {
  auto promotions = std::make_shared<const Promotions>(Promotions::embedded());
  engine::SceneManager::registerScene(MConstants::MenuScene, 0,
                                      [content, promotions](engine::Scene& scene) {
                                        buildMenuScene(scene, *content, *promotions);
                                      });
}

}  // namespace game::content
