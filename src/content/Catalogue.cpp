/*
 * Reads the JSON catalogue into checked records and turns them into the prefab of default player
 * data. parse checks the top level and passes each list element to readVehicle or readEnvironment,
 * which supply the bounds, while readEntry walks the record's own member list to find names and
 * types. A member added to that list is therefore read without a change here, with its type's full
 * range until a bound is given.
 */
#include "content/Catalogue.h"

#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

#include "content/JsonFields.h"
#include "content/builders/Markers.h"
#include "platform/core/engine.h"
#include "platform/device/embedded_files.h"
#include "state/PlayerData.h"

namespace game::content {
namespace {

// Limits of the garage's statistic bars.
constexpr float kMaxSpeed = 220, kMaxAcceleration = 50, kMaxControl = 100, kMaxN2O = 100;

// The range a catalogue allows for one member, narrower than its type's.
template <class Record, class T>
struct Bound {
  // The member pointer serves as the key that rangeOf compares.
  T Record::*member;
  T min;
  T max;
};

// type_identity_t keeps min and max out of the deduction, so T comes from the member alone and a
// literal 0 converts to it.
template <class Record, class T>
Bound<Record, T> bound(T Record::*member, std::type_identity_t<T> min,
                       std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
  return {member, min, max};
}

// The bound given for `member`, else the whole range of its type.
template <class Record, class T, class... Bounds>
std::pair<T, T> rangeOf(T Record::*member, const std::tuple<Bounds...>& bounds) {
  // lowest, not min: for a float, min is the smallest positive value and would shut out zero and
  // negatives.
  std::pair<T, T> range{std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()};
  std::apply(
      [&](const auto&... b) {
        const auto take = [&](const auto& one) {
          // Pointers to members of different types can't be compared, so bounds of another type
          // are skipped at compile time.
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(one)>, Bound<Record, T>>) {
            // If a member is given two bounds, the later one counts.
            if (one.member == member) range = {one.min, one.max};
          }
        };
        (take(b), ...);
      },
      bounds);
  return range;
}

// One entry of a list: exactly the members of the saved record, each within its bound.
template <class Record, class... Bounds>
Record readEntry(const JsonFields& f, const std::tuple<Bounds...>& bounds) {
  // Expands the member list into the allowed keys, so the names accepted and the names read can't
  // drift apart.
  std::apply([&f](const auto&... m) { f.onlyKeys({m.name...}); }, membersOf<Record>.members);
  Record entry;
  membersOf<Record>.forEach([&](const auto& m) {
    using T = typename std::remove_cvref_t<decltype(m)>::Type;
    if constexpr (std::is_same_v<T, bool>) {
      entry.*m.pointer = f.boolean(m.name);
    } else {
      // UpgradeLevel gets 0 to 5 from its bound, for example, while a number without one gets
      // everything its type can hold.
      const auto [min, max] = rangeOf(m.pointer, bounds);
      if constexpr (std::is_same_v<T, float>) {
        entry.*m.pointer = f.number(m.name, min, max);
      } else {
        // A record member of another type stops the build here rather than being left unread.
        static_assert(std::is_same_v<T, std::int32_t>, "catalogue entries hold numbers and flags");
        entry.*m.pointer = f.integer(m.name, min, max);
      }
    }
  });
  return entry;
}

// Vehicle n is entry n - 1.
PlayerCar readVehicle(const JsonFields& f, int number) {
  // The ID's lowest and highest value are both number, so the third vehicle must carry ID 3; a
  // gap, a duplicate or a changed order is refused.
  return readEntry<PlayerCar>(
      f,
      std::tuple{bound(&PlayerCar::ID, number, number), bound(&PlayerCar::UnlockPrice, 0),
                 bound(&PlayerCar::UpgradePrice, 0), bound(&PlayerCar::UpgradeLevel, 0, 5),
                 bound(&PlayerCar::Speed, 0, kMaxSpeed),
                 bound(&PlayerCar::Acceleration, 0, kMaxAcceleration),
                 bound(&PlayerCar::Control, 0, kMaxControl), bound(&PlayerCar::N2O, 0, kMaxN2O)});
}

PlayerEnvironment readEnvironment(const JsonFields& f, int number) {
  return readEntry<PlayerEnvironment>(f, std::tuple{bound(&PlayerEnvironment::ID, number, number),
                                                    bound(&PlayerEnvironment::UnlockPrice, 0)});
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
  // The count is checked before the entries are read; front() below needs a list that isn't empty.
  if (vehicles < kMinVehicles) {
    root.fail("vehicles", "needs at least " + std::to_string(kMinVehicles) + " vehicles, has " +
                              std::to_string(vehicles));
  }
  for (std::size_t i = 0; i < vehicles; ++i) {
    // The index counts from 0 and the expected ID from 1.
    catalogue.vehicles.push_back(readVehicle(root.element("vehicles", i), static_cast<int>(i) + 1));
  }
  if (catalogue.vehicles.front().isLocked)
    root.fail("vehicles[0].isLocked", "the first vehicle must be free");
  std::size_t environments = root.array("environments").size();
  // An exact count, unlike the vehicles' minimum: one environment more is refused as well.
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
  // The second argument is the name parse passes on for the source; the text itself comes from the
  // embedded file.
  return parse(engine::embeddedFile("catalogue.json"), "data/catalogue.json");
}

engine::Prefab Catalogue::playerDataPrefab() const {
  // Captures a copy of the whole catalogue, so the prefab can still build objects after this one
  // is gone.
  return engine::Prefab("PlayerData", [catalogue = *this](engine::GameObject& root) {
    auto& defaults = root.addComponent<PlayerData>();
    defaults.PlayerGold = catalogue.startingCoins;
    defaults.PlayerCash = catalogue.startingCash;
    for (const PlayerCar& vehicle : catalogue.vehicles) {
      auto& car =
          addChild(root, "Car" + std::to_string(vehicle.ID)).addComponent<DataContainerCar>();
      // Assigning through the base reference overwrites just the record's fields and leaves the
      // rest of the component as it was created.
      static_cast<PlayerCar&>(car) = vehicle;
      // The list keeps the catalogue's order, so the vehicle with ID n from a parsed catalogue
      // sits n - 1 places after the first one added here.
      defaults.CarsList.emplace_back(&car);
    }
    for (const PlayerEnvironment& environment : catalogue.environments) {
      auto& env = addChild(root, "Environment" + std::to_string(environment.ID))
                      .addComponent<PlayerEnvironmentDefaultData>();
      // Copies the record part only, as for the cars.
      static_cast<PlayerEnvironment&>(env) = environment;
      defaults.envioronmentList.emplace_back(&env);
    }
  });
}

}  // namespace game::content
