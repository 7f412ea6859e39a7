#pragma once
// The vehicle and environment catalogue with the starting currencies, read from
// data/catalogue.json and turned into the progress defaults object.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/prefab.h"
#include "state/PlayerCar.h"
#include "state/PlayerEnvironment.h"

namespace game::content {

struct Catalogue {
  int startingCoins = 0;
  int startingCash = 0;
  std::vector<PlayerCar> vehicles;
  std::vector<PlayerEnvironment> environments;

  // The garage shows a ring of five; there are three environment scenes.
  static constexpr std::size_t kMinVehicles = 5;
  static constexpr std::size_t kEnvironments = 3;

  // Throws DataError naming the file, the field and the reason.
  static Catalogue parse(std::string_view json, const std::string& file = "catalogue.json");
  static Catalogue embedded();

  // An object carrying PlayerData with one child per vehicle and environment.
  engine::Prefab playerDataPrefab() const;
};

}  // namespace game::content
