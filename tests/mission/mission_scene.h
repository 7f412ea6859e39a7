#pragma once
// A mission scene in miniature for the mission tests: a HUD with its panels, the camera
// rig, the driving buttons, the checkpoint controller, a spawner with two vehicle
// templates (each carrying the seven dogs) and the scene's controller. The constructor
// opens a build scope, so a test adds levels and sets fields before wake().
#include <optional>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "mission/CheckPointController.h"
#include "mission/Goods2.h"
#include "mission/GoodsCopntroller.h"
#include "mission/HudMenuManager.h"
#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/ReadyToGO.h"
#include "mission/Timer.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/packages/racecar/ai_race_car.h"
#include "platform/packages/vehicle/car_builder.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace mwtest {

inline constexpr int kDogKinds = 7;

// A vehicle template: root tagged "Player" with the car's body, a child body collider
// tagged "PlayerCollider", and the cargo holder with the seven dogs, all hidden.
inline engine::Prefab vehiclePrefab(std::string name, float holdSeconds = 2.0f) {
  return engine::Prefab(name, [holdSeconds](engine::GameObject& root) {
    root.setTag("Player");
    engine::vehicle::buildCar(root);
    engine::Scene& scene = root.scene();
    engine::GameObject& body = scene.createObject("Body", &root.transform());
    body.setTag("PlayerCollider");
    body.addComponent<engine::BoxCollider>(glm::vec3(1.7f, 0.8f, 4.0f), glm::vec3(0, 0.8f, 0));
    engine::GameObject& holder = scene.createObject("CargoHolder", &root.transform());
    engine::GameObject& cargo = scene.createObject("Cargo", &holder.transform());
    auto& goods = cargo.addComponent<game::GoodsCopntroller>();
    goods.timevalue = holdSeconds;
    for (int kind = 0; kind < kDogKinds; ++kind) {
      engine::GameObject& dog =
          scene.createObject("Dog" + std::to_string(kind), &cargo.transform());
      dog.transform().setLocalPosition({0, 1.2f, -1.0f - 0.1f * kind});
      dog.addComponent<game::Goods2>();
      dog.setActive(false);
      goods.GoodsItemList.emplace_back(&dog);
      goods.Goodsitemextra.emplace_back("Dog" + std::to_string(kind), [](engine::GameObject& copy) {
        copy.addComponent<game::Goods2>();
      });
    }
  });
}

class MissionScene {
 public:
  explicit MissionScene(engine::testkit::World& world, int vehicles = 2) : world_(world) {
    scope_.emplace(world.engine());
    engine::Scene& s = world.scene();
    engine::GameObject& ground = s.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>(glm::vec3(400, 1, 400));
    buildHud(s);
    buildDriving(s);
    engine::GameObject& route = s.createObject("Route");
    pickSound = &route.addComponent<engine::AudioSource>(engine::AudioClip{"pick", 0.5f}, false);
    checkpoints = &route.addComponent<game::CheckPointController>();
    checkpoints->pickAudioSource = pickSound;
    engine::GameObject& spawnerObject = s.createObject("Spawner");
    spawner = &spawnerObject.addComponent<game::VehicleSpawner>();
    for (int i = 0; i < vehicles; ++i) {
      spawner->selectableVehicles.push_back(vehiclePrefab("Vehicle" + std::to_string(i)));
    }
    spawner->mobileButtons = buttons;
    spawner->reviveText = reviveText;
    spawner->resetBtn = resetBtn;
    engine::GameObject& levelsObject = s.createObject("Levels");
    levels = &levelsObject.addComponent<game::LevelsManager>();
    levels->vehicleCamera = &camera->gameObject();
    engine::GameObject& freeArea = s.createObject("FreeArea", &levelsObject.transform());
    freeArea.setActive(false);
    levels->freeModeLevel = &freeArea;
    engine::GameObject& freePoints = s.createObject("FreeSpawnPoints");
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& p = s.createObject("P" + std::to_string(i), &freePoints.transform());
      p.transform().setPosition({100.0f + 20.0f * i, 0, 50});
    }
    levels->freeModeSpawnPoint = &freePoints;
  }

  // A mission, inactive until the controller picks it, with its start marker at `start`.
  game::Level& addLevel(glm::vec3 start = {0, 0, 0}) {
    engine::Scene& s = world_.scene();
    int number = static_cast<int>(levels->Levels.size()) + 1;
    engine::GameObject& object = s.createObject("Level" + std::to_string(number));
    object.setActive(false);
    engine::GameObject& marker = s.createObject("Start", &object.transform());
    marker.transform().setPosition(start);
    auto& level = object.addComponent<game::Level>();
    level.LastKnownPosition = &marker;
    level.time = 90.0f;
    levels->Levels.emplace_back(&level);
    return level;
  }

  // Ends the build scope: everything made so far awakes, in creation order.
  void wake() { scope_.reset(); }

  engine::GameObject* player() const { return engine::findWithTag("Player"); }
  game::GoodsCopntroller* cargo() const {
    engine::GameObject* p = player();
    return p ? p->getComponentInChildren<game::GoodsCopntroller>() : nullptr;
  }

  game::HudMenuManager* hud = nullptr;
  engine::GameObject* gameOverMenu = nullptr;
  engine::GameObject* reviveMenu = nullptr;
  engine::GameObject* resetBtn = nullptr;
  engine::GameObject* joystickTutorial = nullptr;
  engine::GameObject* cameraTutorial = nullptr;
  engine::Text* reviveText = nullptr;
  engine::Text* timerLabel = nullptr;
  game::Timer* timer = nullptr;
  game::ReadyToGO* readyToGo = nullptr;
  engine::vehicle::VehicleCamera* camera = nullptr;
  engine::vehicle::DrivingButtons* buttons = nullptr;
  engine::vehicle::DrivingButton* gas = nullptr;
  engine::AudioSource* pickSound = nullptr;
  game::CheckPointController* checkpoints = nullptr;
  game::VehicleSpawner* spawner = nullptr;
  game::LevelsManager* levels = nullptr;

 private:
  engine::GameObject& panel(engine::Scene& s, engine::GameObject& parent, const char* name,
                            bool active) {
    engine::GameObject& object = s.createObject(name, &parent.transform());
    object.setActive(active);
    return object;
  }

  void buildHud(engine::Scene& s) {
    engine::GameObject& canvas = s.createObject("Canvas");
    engine::GameObject& hudObject = s.createObject("Hud", &canvas.transform());
    hud = &hudObject.addComponent<game::HudMenuManager>();
    gameOverMenu = &panel(s, canvas, "GameOver", false);
    reviveMenu = &panel(s, canvas, "Revive", false);
    resetBtn = &panel(s, hudObject, "Reset", true);
    reviveText = &resetBtn->addComponent<engine::Text>("Reset");
    joystickTutorial = &panel(s, hudObject, "JoyStickTutorial", false);
    cameraTutorial = &panel(s, hudObject, "CameraTutorial", false);
    engine::GameObject& health = panel(s, hudObject, "Health", true);
    hud->gameOverMenu = gameOverMenu;
    hud->reviveMenu = reviveMenu;
    hud->resetBtn = resetBtn;
    hud->JoyStickTutorial = joystickTutorial;
    hud->CameraTutorial = cameraTutorial;
    hud->PlayerHealth = &health.addComponent<engine::Image>("health");
    hud->dogAudioSource = &hudObject.addComponent<engine::AudioSource>(engine::AudioClip{}, false);
    engine::GameObject& start = panel(s, hudObject, "ReadyToGo", true);
    readyToGo = &start.addComponent<game::ReadyToGO>();
    for (int i = 0; i < 4; ++i) {
      readyToGo->TextArray.emplace_back(
          &panel(s, start, ("Count" + std::to_string(i)).c_str(), false));
    }
    readyToGo->blackImage = &panel(s, start, "Black", false);
    readyToGo->MissionInfo = &panel(s, canvas, "MissionInfo", false);
    engine::GameObject& clock = panel(s, hudObject, "Timer", true);
    timerLabel = &clock.addComponent<engine::Text>();
    timer = &clock.addComponent<game::Timer>();
    timer->timerLabel = timerLabel;
  }

  void buildDriving(engine::Scene& s) {
    engine::GameObject& rig = s.createObject("VehicleCamera");
    rig.setActive(false);
    camera = &rig.addComponent<engine::vehicle::VehicleCamera>();
    engine::GameObject& controls = s.createObject("DrivingButtons");
    buttons = &controls.addComponent<engine::vehicle::DrivingButtons>();
    engine::GameObject& gasObject = s.createObject("Gas", &controls.transform());
    gas = &gasObject.addComponent<engine::vehicle::DrivingButton>();
    buttons->gas = gas;
    readyToGo->vehicleButtons = buttons;
  }

  engine::testkit::World& world_;
  std::optional<engine::Engine::BuildScope> scope_;
};

// A trigger sphere of radius 3 at `at`, with its target marker (the revive pose) 5 m on.
inline engine::GameObject& routePoint(engine::Scene& s, engine::Transform* parent, std::string name,
                                      glm::vec3 at) {
  engine::GameObject& point = s.createObject(std::move(name), parent);
  point.transform().setPosition(at);
  point.addComponent<engine::SphereCollider>(3.0f).setTrigger(true);
  engine::GameObject& target = s.createObject("Target", &point.transform());
  target.transform().setPosition(at + glm::vec3(0, 0, 5));
  return point;
}

// Puts a vehicle (or any body) into a trigger volume for a moment, then far off again.
inline void passThrough(engine::testkit::World& world, engine::GameObject& body, glm::vec3 at) {
  body.transform().setPosition(at);
  world.runFor(0.1);
  body.transform().setPosition({-150, 0.5f, -150});
  world.runFor(0.1);
}

// An opponent: a car with the race-car driver and a body collider tagged "AICarCollider".
inline engine::GameObject& opponent(engine::Scene& s, std::string name, glm::vec3 at) {
  engine::GameObject& root = s.createObject(std::move(name));
  root.transform().setPosition(at);
  engine::vehicle::buildCar(root);
  engine::GameObject& body = s.createObject("Body", &root.transform());
  body.setTag("AICarCollider");
  body.addComponent<engine::BoxCollider>(glm::vec3(1.7f, 0.8f, 4.0f), glm::vec3(0, 0.8f, 0));
  return root;
}

// The mode and level the menus would have chosen; a new world has already put the rest
// of the game state back to its defaults.
inline void chooseMission(game::GAME_MODES mode = game::GAME_MODES::LEVEL, int level = 1) {
  game::MConstants::CurrentGameMode = mode;
  game::MConstants::CurrentLevelNumber = level;
}
// The same under its first name, which some tests still use.
inline void freshGameState(game::GAME_MODES mode = game::GAME_MODES::LEVEL, int level = 1) {
  chooseMission(mode, level);
}

// The saved progress owner with the catalogue's defaults, awake at once (make it before
// the mission scene, whose spawner reads it when it wakes).
inline game::PlayerDataController& progress() {
  engine::GameObject& defaults =
      engine::instantiate(game::content::Catalogue::embedded().playerDataPrefab());
  engine::Prefab owner("PlayerDataController", [&](engine::GameObject& root) {
    root.addComponent<game::PlayerDataController>().defaultPlayerDataObject = &defaults;
  });
  return *engine::instantiate(owner).getComponent<game::PlayerDataController>();
}

}  // namespace mwtest
