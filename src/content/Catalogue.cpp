#include "content/Catalogue.h"

#include "content/JsonFields.h"
#include "platform/core/engine.h"
#include "platform/device/embedded_files.h"
#include "state/PlayerData.h"

namespace game::content {
namespace {

// Limits of the garage's statistic bars.
constexpr float kMaxSpeed = 220, kMaxAcceleration = 50, kMaxControl = 100, kMaxN2O = 100;

PlayerCar readVehicle(const JsonFields& f, int number) {
  f.onlyKeys({"ID", "UnlockPrice", "UpgradePrice", "UpgradeLevel", "Speed", "Acceleration",
              "Control", "N2O", "isLocked", "isFullyUpgraded"});
  PlayerCar v;
  v.ID = f.integer("ID", number, number);  // vehicle n is entry n - 1
  v.UnlockPrice = f.integer("UnlockPrice", 0);
  v.UpgradePrice = f.integer("UpgradePrice", 0);
  v.UpgradeLevel = f.integer("UpgradeLevel", 0, 5);
  v.Speed = f.number("Speed", 0, kMaxSpeed);
  v.Acceleration = f.number("Acceleration", 0, kMaxAcceleration);
  v.Control = f.number("Control", 0, kMaxControl);
  v.N2O = f.number("N2O", 0, kMaxN2O);
  v.isLocked = f.boolean("isLocked");
  v.isFullyUpgraded = f.boolean("isFullyUpgraded");
  return v;
}

PlayerEnvironment readEnvironment(const JsonFields& f, int number) {
  f.onlyKeys({"ID", "UnlockPrice", "isLocked"});
  PlayerEnvironment e;
  e.ID = f.integer("ID", number, number);
  e.UnlockPrice = f.integer("UnlockPrice", 0);
  e.isLocked = f.boolean("isLocked");
  return e;
}

}  // namespace

Catalogue Catalogue::parse(std::string_view json, const std::string& file) {
  nlohmann::json document = parseJson(json, file);
  JsonFields root(file, document);
  root.onlyKeys({"startingCoins", "startingCash", "vehicles", "environments"});
  Catalogue catalogue;
  catalogue.startingCoins = root.integer("startingCoins", 0);
  catalogue.startingCash = root.integer("startingCash", 0);
  std::size_t vehicles = root.array("vehicles").size();
  if (vehicles < kMinVehicles) {
    root.fail("vehicles", "needs at least " + std::to_string(kMinVehicles) + " vehicles, has " +
                              std::to_string(vehicles));
  }
  for (std::size_t i = 0; i < vehicles; ++i) {
    catalogue.vehicles.push_back(readVehicle(root.element("vehicles", i), static_cast<int>(i) + 1));
  }
  if (catalogue.vehicles.front().isLocked)
    root.fail("vehicles[0].isLocked", "the first vehicle must be free");
  std::size_t environments = root.array("environments").size();
  if (environments != kEnvironments) {
    root.fail("environments", "needs exactly " + std::to_string(kEnvironments) +
                                  " environments, has " + std::to_string(environments));
  }
  for (std::size_t i = 0; i < environments; ++i) {
    catalogue.environments.push_back(
        readEnvironment(root.element("environments", i), static_cast<int>(i) + 1));
  }
  if (catalogue.environments.front().isLocked) {
    root.fail("environments[0].isLocked", "the first environment must be free");
  }
  return catalogue;
}

Catalogue Catalogue::embedded() {
  return parse(engine::embeddedFile("catalogue.json"), "data/catalogue.json");
}

engine::Prefab Catalogue::playerDataPrefab() const {
  return engine::Prefab("PlayerData", [catalogue = *this](engine::GameObject& root) {
    auto& defaults = root.addComponent<PlayerData>();
    defaults.PlayerGold = catalogue.startingCoins;
    defaults.PlayerCash = catalogue.startingCash;
    engine::Scene& scene = root.scene();
    for (const PlayerCar& vehicle : catalogue.vehicles) {
      auto& car = scene.createObject("Car" + std::to_string(vehicle.ID), &root.transform())
                      .addComponent<DataContainerCar>();
      static_cast<PlayerCar&>(car) = vehicle;
      defaults.CarsList.emplace_back(&car);
    }
    for (const PlayerEnvironment& environment : catalogue.environments) {
      auto& env =
          scene.createObject("Environment" + std::to_string(environment.ID), &root.transform())
              .addComponent<PlayerEnvironmentDefaultData>();
      static_cast<PlayerEnvironment&>(env) = environment;
      defaults.envioronmentList.emplace_back(&env);
    }
  });
}

}  // namespace game::content
