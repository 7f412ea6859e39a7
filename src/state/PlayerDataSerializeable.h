/*
 * Holds the player's progress as a plain aggregate and names its members again in a table. The
 * encoder and decoder walk that table, so its order decides the byte order of the file.
 * PlayerDataController fills one such record on load or from the scene's defaults, and writes it
 * back whole on each save.
 */
#pragma once

#include <cstdint>

#include "state/MemberTable.h"
#include "state/PlayerCar.h"
#include "state/PlayerEnvironment.h"
#include "state/nrbf/DotNetList.h"

namespace game {

// Everything the player keeps between runs. Members in save-file order; the defaults are
// those of a new record, before the scene's starting coins and cash replace the two
// currencies.
struct PlayerDataSerializeable {
  std::int32_t PlayerGold = 10000;
  std::int32_t PlayerCash = 100000;
  std::int32_t Rank = 1;
  std::int32_t xpoints = 0;
  // Besides its entries the list carries a capacity and a version, and both are saved: 3 entries
  // with capacity 4 go out with one null behind them. Position matters, since a save with 5 cars
  // meeting a catalogue of 7 gains the catalogue's entries 5 and 6.
  nrbf::DotNetList<PlayerCar> CarsList;
  nrbf::DotNetList<PlayerEnvironment> envioronmentList;
  std::int32_t CurrentSelectedVehicle = 1;
  std::int32_t LastUnlockedVehicle = 1;
  std::int32_t CurrentMode = 1;
  std::int32_t CurrentEnvironment = 1;
  std::int32_t SelectedControl = 0;
  bool isSoundOn = true;
  bool isPromoClicked = false;
  bool adspurchased = false;
  std::int32_t purchasernum = 0;
  std::int32_t currentSelectLevel = 1;
  bool isRateUSDone = false;
  std::int32_t currentSelectLevelsnow = 1;
  std::int32_t LastUnlockedLevel = 1;
  std::int32_t LastUnlockedSnowMode = 1;
  float SensivityValue = 1.0F;
  float BestTime = 500000.0F;
  bool isNotFirstTime = false;
  bool isHighQuality = false;
  bool isRemoveAds = false;

  // Floats are compared exactly, so a record holding a NaN is not even equal to itself.
  bool operator==(const PlayerDataSerializeable&) const = default;

  // The saved members in file order: the one list every reader and writer follows.
  static constexpr auto members() {
    // Loading compares this class name with that of the file's root object and throws when they
    // differ.
    return MemberTable<PlayerDataSerializeable>{"PlayerDataSerializeable"}
        .add("PlayerGold", &PlayerDataSerializeable::PlayerGold)
        .add("PlayerCash", &PlayerDataSerializeable::PlayerCash)
        .add("Rank", &PlayerDataSerializeable::Rank)
        .add("xpoints", &PlayerDataSerializeable::xpoints)
        .add("CarsList", &PlayerDataSerializeable::CarsList)
        .add("envioronmentList", &PlayerDataSerializeable::envioronmentList)
        .add("CurrentSelectedVehicle", &PlayerDataSerializeable::CurrentSelectedVehicle)
        .add("LastUnlockedVehicle", &PlayerDataSerializeable::LastUnlockedVehicle)
        .add("CurrentMode", &PlayerDataSerializeable::CurrentMode)
        .add("CurrentEnvironment", &PlayerDataSerializeable::CurrentEnvironment)
        .add("SelectedControl", &PlayerDataSerializeable::SelectedControl)
        .add("isSoundOn", &PlayerDataSerializeable::isSoundOn)
        .add("isPromoClicked", &PlayerDataSerializeable::isPromoClicked)
        .add("adspurchased", &PlayerDataSerializeable::adspurchased)
        .add("purchasernum", &PlayerDataSerializeable::purchasernum)
        .add("currentSelectLevel", &PlayerDataSerializeable::currentSelectLevel)
        .add("isRateUSDone", &PlayerDataSerializeable::isRateUSDone)
        .add("currentSelectLevelsnow", &PlayerDataSerializeable::currentSelectLevelsnow)
        .add("LastUnlockedLevel", &PlayerDataSerializeable::LastUnlockedLevel)
        .add("LastUnlockedSnowMode", &PlayerDataSerializeable::LastUnlockedSnowMode)
        .add("SensivityValue", &PlayerDataSerializeable::SensivityValue)
        .add("BestTime", &PlayerDataSerializeable::BestTime)
        .add("isNotFirstTime", &PlayerDataSerializeable::isNotFirstTime)
        .add("isHighQuality", &PlayerDataSerializeable::isHighQuality)
        .add("isRemoveAds", &PlayerDataSerializeable::isRemoveAds);
  }
};

// With 25 members, 25 initialisers must compile and 26 must not. Neighbours of one type, such as
// PlayerGold and PlayerCash, could swap places in the table and still pass, yet the file would
// change.
static_assert(tableCoversRecord<PlayerDataSerializeable>());

}  // namespace game
