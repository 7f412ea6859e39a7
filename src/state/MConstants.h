#pragma once
// The process-wide game state: what the menus chose, what the mission's end decided,
// and the fixed names the scenes share. Nothing here is saved.
#include <atomic>
#include <string>

#include "state/GAME_MODES.h"

namespace game {

// Every plain member with its type and class default, in declaration order: the values
// and their aliases below are made from this one list.
#define MCONSTANTS_MEMBERS(X)                       \
  X(int, CurrentLevelNumber, 1)                     \
  X(int, MAX_LEVELS, 30)                            \
  X(bool, isPlayerWin, false)                       \
  X(bool, isGameOver, false)                        \
  X(bool, startgame, false)                         \
  X(bool, falldown, false)                          \
  X(int, Goodscounter, 0)                           \
  X(std::string, Env_1, "Offroad_Jeep_Env")         \
  X(std::string, Env_2, "Offroad_Jeep_Env_Snow")    \
  X(std::string, Env_3, "Offroad_Jeep_Env_Autumn")  \
  X(bool, isPassengerPicked, false)                 \
  X(bool, isPassengerMissed, false)                 \
  X(bool, isGameStarted, false)                     \
  X(bool, isTimeOver, false)                        \
  X(bool, Dropgoods, false)                         \
  X(bool, isAnimalKilled, false)                    \
  X(bool, isFarmerKilled, false)                    \
  X(bool, Isbirfly, false)                          \
  X(GAME_MODES, CurrentGameMode, GAME_MODES::LEVEL) \
  X(bool, isAmazon, false)                          \
  X(bool, setGoosText, false)                       \
  X(bool, DogControlsDeactive, false)

// The values behind MConstants, each at its class default.
struct MConstantsValues {
#define MCONSTANTS_VALUE(type, name, initial) type name = initial;
  MCONSTANTS_MEMBERS(MCONSTANTS_VALUE)
#undef MCONSTANTS_VALUE

  bool operator==(const MConstantsValues&) const = default;
};

struct MConstants {
  // Defined with the reset that every new Engine runs, so a run or a test starts from the
  // class defaults whatever the last one left.
  static MConstantsValues values;

#define MCONSTANTS_ALIAS(type, name, initial) static inline type& name = values.name;
  MCONSTANTS_MEMBERS(MCONSTANTS_ALIAS)
#undef MCONSTANTS_ALIAS

  // The game's own store page; the store address and package id are build settings.
  static std::string RATE_US();

  // Written from the ad network's thread when the medium rectangle loads.
  static bool ISNATIVE_AD_LOADED() { return nativeAdLoaded.load(std::memory_order_acquire); }
  static void ISNATIVE_AD_LOADED(bool loaded) {
    nativeAdLoaded.store(loaded, std::memory_order_release);
  }

  // Environment index 0, 1 or 2 of the current level.
  static int GetEnv();
  static bool IsInternetConnection();

  // The menu scene's name, where a mission returns to.
  static constexpr const char* MenuScene = "UISCENE(ORG)";

  // Back to the class defaults, as in a fresh process. Every new Engine does this.
  static void resetToDefaults() {
    values = MConstantsValues{};
    ISNATIVE_AD_LOADED(false);
  }

 private:
  static inline std::atomic<bool> nativeAdLoaded{false};
};

#undef MCONSTANTS_MEMBERS

}  // namespace game
