/*
 * Assembles an environment scene and registers the three of them. buildEnvironment makes the
 * ground, HUD, play objects and dog phase first, because each returns references that the levels
 * and the final linking steps need. The menus' choice is read while a scene is being built, not at
 * registration.
 */
#include "content/environment/EnvironmentScenes.h"

#include "content/builders/Bindings.h"
#include "content/environment/CameraArea.h"
#include "content/environment/DogPhaseArea.h"
#include "content/environment/EffectsArea.h"
#include "content/environment/GroundArea.h"
#include "content/environment/HudArea.h"
#include "content/environment/LevelsArea.h"
#include "content/environment/PauseArea.h"
#include "content/environment/PlayArea.h"
#include "content/environment/ResultsArea.h"
#include "content/environment/StartArea.h"
#include "content/environment/VehiclePrefabs.h"
#include "mission/HudMenuManager.h"
#include "mission/LevelsManager.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/scene_manager.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "state/MConstants.h"

namespace game::content {
namespace {

// The mission the menus chose, when it is played in this environment.
const Mission* chosenMission(const Missions& missions, int environment) {
  // Free driving has no mission, whatever number CurrentLevelNumber still holds.
  if (MConstants::CurrentGameMode == GAME_MODES::FREE) return nullptr;
  const Mission* mission = missions.level(MConstants::CurrentLevelNumber);
  // A mission of another environment counts as none: with one from environment 2 chosen, building
  // environment 1 gets null, and so an empty briefing and no dog.
  return mission && mission->environment == environment ? mission : nullptr;
}

// Links both ways: the spawner receives the HUD objects it works with, and the reset and pause
// buttons call back into the spawner.
void linkSpawner(VehicleSpawner& spawner, const Hud& hud, engine::Ref<engine::GameObject> pause) {
  spawner.mobileButtons = hud.driving;
  spawner.reviveText = hud.resetCaption;
  spawner.resetBtn = &hud.reset->gameObject();
  spawner.PauseMenu = pause;
  hud.reset->addListener(call(spawner, &VehicleSpawner::ResetCar));
  hud.pause->addListener(call(spawner, &VehicleSpawner::PauseGame));
}

void linkLevels(LevelsManager& levels, const Hud& hud, const Play& play, const DogPhase& dogs,
                const Mission* chosen) {
  levels.vehicleCamera = &play.camera->gameObject();
  levels.DogAnimations = hud.dogControls;
  levels.ThirdPersonAnim = dogs.rig;
  levels.Buttons = hud.playButtons;
  levels.dogs = dogs.dogs;
  levels.dummyCars = dogs.parked;
  // The lap line ends the race on the crossing after this many laps.
  if (chosen && chosen->laps) levels.currentLevelsNumbersOfLaps = chosen->laps->laps - 1;
}

// What the levels' world sets link to.
SetContext setContext(const Ground& ground, const Hud& hud, const Play& play) {
  // Reads the spawner's vehicle list and the vehicle camera, so buildPlay must have run before
  // this.
  SetContext context{.ground = ground,
                     .hud = &hud.hud->gameObject(),
                     .vehicleCamera = &play.camera->gameObject(),
                     .hudButtons = {},
                     .vehicles = play.spawner->selectableVehicles,
                     .driving = hud.driving};
  // playButtons holds objects while the context wants Button components, so an object without one
  // is passed over.
  for (const auto& object : hud.playButtons) {
    if (auto* button = object->getComponent<engine::Button>())
      context.hudButtons.emplace_back(button);
  }
  return context;
}

}  // namespace

void buildEnvironment(engine::Scene& scene, int environment, const GameContent& content) {
  const Mission* chosen = chosenMission(content.missions, environment);
  Ground ground = buildGround(scene, environment, content, chosen);
  Hud hud = buildHud(scene);
  buildStart(hud, chosen ? chosen->briefing : std::string());
  buildResults(hud);
  engine::Ref<engine::GameObject> pause = buildPause(hud);
  buildRevive(hud);
  buildLoading(hud);
  // The spawner and camera made here are used by buildCameras, setContext and the links below, so
  // this has to come before them.
  Play play = buildPlay(scene, vehiclePrefabs(content.catalogue));
  buildCameras(scene, environment, play);
  buildEffects(scene, ground);
  DogPhase dogs = buildDogPhase(scene, content.catalogue, chosen);
  engine::Ref<LevelsManager> levels =
      buildLevels(scene, content.missions.inEnvironment(environment),
                  content.missions.freeIn(environment), setContext(ground, hud, play));
  linkSpawner(*play.spawner, hud, pause);
  // Set here: the camera is still off when the buttons start in a dog or crane mission, so
  // they would not find it for themselves.
  hud.driving->vehicleCamera = play.camera;
  linkLevels(*levels, hud, play, dogs, chosen);
}

void registerEnvironmentScenes(std::shared_ptr<const GameContent> content) {
  const std::string* names[] = {&MConstants::Env_1, &MConstants::Env_2, &MConstants::Env_3};
  for (int environment = 1; environment <= 3; ++environment) {
    // The builder holds its own share of content, so the missions and catalogue outlive this
    // function and are still there when the scene is built. Names are counted from 0 and
    // environments from 1, so environment 3 takes names[2].
    engine::SceneManager::registerScene(*names[environment - 1], environment,
                                        [content, environment](engine::Scene& scene) {
                                          buildEnvironment(scene, environment, *content);
                                        });
  }
}

}  // namespace game::content
