/*
 * Assembles menu scenes in code so that garage tests can click widgets by path and read what
 * changed. MenuWorld sets up the engine world and the progress owner first; the two garage
 * fixtures derive from it, so the player record exists before they build the menu, the vehicle
 * screen, the models and the pop-ups. Menus start hidden until open() shows the vehicle menu.
 * Clicks go to the menu manager or the garage component, and the outcome is read live through
 * record() or from disk through saved().
 */
#pragma once
// The menu controller with its four menus and sixteen pop-ups, and either garage in its
// vehicle menu with the price and out-of-cash pop-ups, built the way a scene builder
// would. Paths: Canvas/Menu/<menu or pop-up>/..., Garage/Car<n>, Garage/Target.
#include <array>
#include <fstream>
#include <string>

#include "content/Catalogue.h"
#include "content/ProgressPrefab.h"
#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "menus/CarUnlockPopupMenu.h"
#include "menus/MainMenuManager.h"
#include "menus/OutOfCashMenu.h"
#include "menus/VehicleMenuManager.h"
#include "menus/VehicleMenuManagerOffRoad.h"
#include "monetization/EngineAnalyticsScript.h"
#include "platform/core/engine.h"
#include "platform/device/atomic_file.h"
#include "platform/media/animator.h"
#include "platform/testkit/world.h"
#include "state/PlayerDataController.h"
#include "state/SaveCodec.h"

namespace menus_test {

using game::content::addButton;
using game::content::addPanel;
using game::content::addText;
using game::content::call;

// One rectangle serves all the boxed widgets; they are told apart by path, not by place.
inline constexpr engine::Rect kBox{10, 10, 200, 60};

// The order counts: buildMenu fills menusList from it, and both garages take index 1 as the
// vehicle menu.
inline constexpr std::array<const char*, 4> kMenus{"MainMenu", "VehicleMenu", "ModeSelection",
                                                   "EnvironmentSelection"};
// The order has to follow game::SubMenuNames, because popup() uses the enum value as an index.
// "OutOfCash" stands at index 3, so moving a name here would hand the wrong panel to the garage's
// pop-ups.
inline constexpr std::array<const char*, 16> kPopups{
    "Settings", "CarUnlock",  "CarUpgrade", "OutOfCash",   "EnvUnlock", "Loading",
    "Congrats", "FreeGold",   "LevelUp",    "LevelUnlock", "NoVideo",   "ViewingAd",
    "Coins",    "AdsRemoved", "MoreGames",  "NoInternet"};

// Gives the object back so that it can be created, hidden and stored in one expression.
inline engine::GameObject& hidden(engine::GameObject& object) {
  object.setActive(false);
  return object;
}

// A world with the analytics component and the progress owner (the catalogue's defaults
// in a fresh data directory); the menu scene is built by the tests' fixtures below.
class MenuWorld {
 public:
  // A world whose connectivity probe, if an ads object is made, asks a closed loopback port.
  MenuWorld() {
    // Written before the first object is made, so a component that reads the settings as it starts
    // already finds this file.
    std::ofstream(world.dataDir() / "settings.json")
        << R"({"connectivityProbe": "http://127.0.0.1:9/"})";
    engine::Prefab analytics("Analytics", [](engine::GameObject& root) {
      root.addComponent<game::EngineAnalyticsScript>();
    });
    engine::instantiate(analytics);
    // From here on PlayerDataController::Instance is relied upon by record(), saved() and the
    // fixtures derived from this class.
    engine::instantiate(game::content::progressPrefab(game::content::Catalogue::embedded()));
  }

  engine::testkit::World world;

  // A reference to the live record: a test that changes it changes the game's state at once,
  // without touching the save file.
  game::PlayerDataSerializeable& record() {
    return game::PlayerDataController::Instance->playerData;
  }
  // The record as the save file holds it.
  game::PlayerDataSerializeable saved() {
    // With no save file the result is a default record, not an error, so a test of whether a save
    // was written should not rest on values that equal the defaults.
    auto bytes = engine::readFileBytes(game::PlayerDataController::Instance->filePath());
    return bytes ? game::decodeSave(*bytes) : game::PlayerDataSerializeable{};
  }
  // False both for a path that does not exist and for an object hidden by itself or by a parent,
  // so a mistyped path looks the same as a hidden widget.
  bool active(std::string_view path) {
    engine::GameObject* object = world.find(path);
    return object && object->activeInHierarchy();
  }
  // The path must lead to an object with a Text component, as neither lookup is checked.
  std::string text(std::string_view path) {
    return world.find(path)->getComponent<engine::Text>()->text();
  }
  std::vector<engine::AnalyticsEvent> events(std::string_view name) {
    return engine::Analytics::eventsNamed(name);
  }
};

// Canvas/Menu with the counters, the menus and the pop-ups, all hidden.
inline game::MainMenuManager& buildMenu(engine::Scene& scene) {
  engine::GameObject& canvas = game::content::addCanvas(scene, "Canvas");
  engine::GameObject& object = addPanel(canvas, "Menu");
  auto& menu = object.addComponent<game::MainMenuManager>();
  // The counters are children of the Menu panel itself, not of one menu, so their paths read
  // Canvas/Menu/Gold and so on.
  menu.PlayerGoldText = &addText(object, "Gold", kBox, "");
  menu.PlayerCashText = &addText(object, "Cash", kBox, "");
  menu.PlayerRankText = &addText(object, "Rank", kBox, "");
  // Built from the same catalogue as the progress owner that MenuWorld has already instantiated.
  menu.PlayerData = game::content::progressPrefab(game::content::Catalogue::embedded());
  for (const char* name : kMenus) menu.menusList.push_back(&hidden(addPanel(object, name)));
  for (const char* name : kPopups) menu.subMenusList.push_back(&hidden(addPanel(object, name)));
  menu.exitMenu = &hidden(addPanel(object, "Exit"));
  return menu;
}

// Works only once buildMenu has filled subMenusList, since the enum value is used as the index
// without a check.
inline engine::GameObject& popup(game::MainMenuManager& menu, game::SubMenuNames name) {
  return *menu.subMenusList[static_cast<std::size_t>(name)];
}

// The two price pop-ups and the out-of-cash pop-up, their confirm buttons bound to unlock
// and upgrade.
template <class Garage>
void buildGaragePopups(game::MainMenuManager& menu, Garage& garage) {
  // A purchase takes two steps: the Buy button asks the menu manager to open this pop-up, and its
  // Confirm button then calls the garage's Unlock.
  engine::GameObject& unlock = popup(menu, game::SubMenuNames::CAR_UNLOCK_POPUP);
  auto& unlockPrice = unlock.addComponent<game::CarUnlockPopupMenu>();
  unlockPrice.requiredCoins = &addText(unlock, "Price", kBox, "");
  addButton(unlock, "Confirm", kBox, call(garage, &Garage::Unlock));

  engine::GameObject& upgrade = popup(menu, game::SubMenuNames::CAR_UPGRADE_POPUP);
  auto& upgradePrice = upgrade.addComponent<game::CarUnlockPopupMenu>();
  // One component type serves both price pop-ups; this flag marks the one for upgrades.
  upgradePrice.isUpgrade = true;
  upgradePrice.requiredCoins = &addText(upgrade, "Price", kBox, "");
  // Decided at compile time for each garage type. One without an upgrade member still compiles,
  // and its upgrade pop-up then has a price but no Confirm button.
  if constexpr (requires { &Garage::upgrade; }) {
    addButton(upgrade, "Confirm", kBox, call(garage, &Garage::upgrade));
  }

  engine::GameObject& outOfCash = popup(menu, game::SubMenuNames::OUT_OF_CASH);
  auto& shortfall = outOfCash.addComponent<game::OutOfCashMenu>();
  shortfall.requiredCoins = &addText(outOfCash, "Required", kBox, "");
  shortfall.totalCoins = &addText(outOfCash, "Total", kBox, "");
}

// Garage/Car1 ... Car<count>, hidden, each with an animator that waits switched off.
inline std::vector<engine::Ref<engine::GameObject>> buildModels(engine::Scene& scene, int count) {
  engine::GameObject& garage = scene.createObject("Garage");
  std::vector<engine::Ref<engine::GameObject>> models;
  // Names count from 1 while the vector counts from 0, so Car1 is models[0]. A count of 0 gives an
  // empty list but still creates the Garage object.
  for (int i = 1; i <= count; ++i) {
    engine::GameObject& car = scene.createObject("Car" + std::to_string(i), &garage.transform());
    // All models share one spot, level with the full garage's target.
    car.transform().setPosition({0.0f, 1.0f, 0.0f});
    car.addComponent<engine::Animator>().setEnabled(false);
    models.push_back(&hidden(car));
  }
  return models;
}

// The full garage in Canvas/Menu/VehicleMenu, with its target 20 units ahead.
class FullGarage : public MenuWorld {
 public:
  // Same x and height as the models at (0, 1, 0), so the way to the target runs along z alone.
  static constexpr glm::vec3 kTarget{0.0f, 1.0f, 20.0f};
  // Images for each of the four stats, twelve in all, named Speed0 to Speed2, Acc0 to Acc2 and so
  // on.
  static constexpr int kBarImages = 3;

  FullGarage() {
    // The scope stays open until the constructor returns, so the components are added and their
    // fields wired up inside it.
    engine::Engine::BuildScope scope(world.engine());
    game::MainMenuManager& menu = buildMenu(world.scene());
    engine::GameObject& screen = *menu.menusList[1];
    garage = &screen.addComponent<game::VehicleMenuManager>();
    garage->menuManger = &menu;
    garage->GarageCars = buildModels(world.scene(), 5);
    // Has to follow buildModels, which creates the Garage object looked up here as the parent.
    engine::GameObject& target =
        world.scene().createObject("Target", &world.find("Garage")->transform());
    target.transform().setPosition(kTarget);
    garage->target = &target.transform();
    garage->speed = 40.0f;
    garage->carLock = &addPanel(screen, "Lock", kBox);
    garage->BuyButton =
        &addButton(screen, "Buy", kBox, call(menu, &game::MainMenuManager::openCarUnlockPopup))
             .gameObject();
    garage->UpgradeButton =
        &addButton(screen, "Upgrade", kBox, call(menu, &game::MainMenuManager::openCarUpGradePopup))
             .gameObject();
    garage->FullyUpgradedButton = &addPanel(screen, "FullyUpgraded", kBox);
    garage->BuyPrice = &addText(screen, "BuyPrice", kBox, "");
    garage->UpgradePrice = &addText(screen, "UpgradePrice", kBox, "");
    addButton(screen, "Next", kBox, call(*garage, &game::VehicleMenuManager::loadNextCar));
    addButton(screen, "Previous", kBox, call(*garage, &game::VehicleMenuManager::loadPreviousCar));
    // Pairs a name prefix with the garage's own list, so the loop below fills the four lists in
    // place through the pointer.
    struct Stat {
      const char* name;
      std::vector<engine::Ref<engine::Image>>* bars;
    };
    for (Stat stat : {Stat{"Speed", &garage->SpeedBars}, Stat{"Acc", &garage->AccBars},
                      Stat{"Ctrl", &garage->CtrlBars}, Stat{"N2o", &garage->N2oBars}}) {
      for (int i = 0; i < kBarImages; ++i) {
        std::string name = std::string(stat.name) + std::to_string(i);
        stat.bars->push_back(&game::content::addImage(screen, name, kBox));
      }
    }
    // Comes last because it needs both the menu's pop-up panels and the finished garage component
    // to bind the buttons to.
    buildGaragePopups(menu, *garage);
  }

  game::MainMenuManager& menu() { return *game::MainMenuManager::Instance; }
  void open() { menu().showMenu(game::MenuNames::VEHICLE_MENU); }
  // Takes the car number as shown in the object's name: model(1) is GarageCars[0]. Numbers outside
  // 1 to 5 are not valid here.
  engine::GameObject& model(int car) {
    return *garage->GarageCars[static_cast<std::size_t>(car - 1)];
  }

  // Not owned: the component belongs to the vehicle screen and must not be used after the scene
  // holding it has gone.
  game::VehicleMenuManager* garage = nullptr;
};

// The reduced garage in Canvas/Menu/VehicleMenu with `models` display models.
class ReducedGarage : public MenuWorld {
 public:
  // The model count can differ from the usual five, so a test can give the garage fewer display
  // models than there are vehicles: 3 creates Car1 to Car3.
  explicit ReducedGarage(int models = 5) {
    engine::Engine::BuildScope scope(world.engine());
    game::MainMenuManager& menu = buildMenu(world.scene());
    engine::GameObject& screen = *menu.menusList[1];
    // This garage is wired with less than the full one: no target, no upgrade widgets and no stat
    // bars.
    garage = &screen.addComponent<game::VehicleMenuManagerOffRoad>();
    garage->menuManger = &menu;
    garage->GarageCars = buildModels(world.scene(), models);
    garage->carLock = &addPanel(screen, "Lock", kBox);
    garage->BuyButton =
        &addButton(screen, "Buy", kBox, call(menu, &game::MainMenuManager::openCarUnlockPopup))
             .gameObject();
    garage->BuyPrice = &addText(screen, "BuyPrice", kBox, "");
    addButton(screen, "Next", kBox, call(*garage, &game::VehicleMenuManagerOffRoad::loadNextCar));
    addButton(screen, "Previous", kBox,
              call(*garage, &game::VehicleMenuManagerOffRoad::loadPreviousCar));
    // The same template serves this garage type, and the upgrade pop-up is built even though no
    // button on this screen opens it.
    buildGaragePopups(menu, *garage);
  }

  game::MainMenuManager& menu() { return *game::MainMenuManager::Instance; }
  void open() { menu().showMenu(game::MenuNames::VEHICLE_MENU); }
  // The number counts from 1 and must not exceed the model count given to the constructor.
  engine::GameObject& model(int car) {
    return *garage->GarageCars[static_cast<std::size_t>(car - 1)];
  }

  game::VehicleMenuManagerOffRoad* garage = nullptr;
};

}  // namespace menus_test
