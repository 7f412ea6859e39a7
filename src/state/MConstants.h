#pragma once
// The process-wide game state: what the menus chose, what the mission's end decided,
// and the fixed names the scenes share. Nothing here is saved.
#include <atomic>
#include <string>

#include "state/GAME_MODES.h"

namespace game {

// The values behind MConstants, with their class defaults in one place.
struct MConstantsValues {
  int CurrentLevelNumber = 1;
  int MAX_LEVELS = 30;
  bool isPlayerWin = false;
  bool isGameOver = false;
  bool startgame = false;
  bool falldown = false;
  int Goodscounter = 0;
  std::string Env_1 = "Offroad_Jeep_Env";
  std::string Env_2 = "Offroad_Jeep_Env_Snow";
  std::string Env_3 = "Offroad_Jeep_Env_Autumn";
  bool isPassengerPicked = false;
  bool isPassengerMissed = false;
  bool isGameStarted = false;
  bool isTimeOver = false;
  bool Dropgoods = false;
  bool isAnimalKilled = false;
  bool isFarmerKilled = false;
  bool Isbirfly = false;
  GAME_MODES CurrentGameMode = GAME_MODES::LEVEL;
  bool isAmazon = false;
  bool setGoosText = false;
  bool DogControlsDeactive = false;
};

struct MConstants {
  static inline MConstantsValues values;
  static inline int& CurrentLevelNumber = values.CurrentLevelNumber;
  static inline int& MAX_LEVELS = values.MAX_LEVELS;
  static inline bool& isPlayerWin = values.isPlayerWin;
  static inline bool& isGameOver = values.isGameOver;
  static inline bool& startgame = values.startgame;
  static inline bool& falldown = values.falldown;
  static inline int& Goodscounter = values.Goodscounter;
  static inline std::string& Env_1 = values.Env_1;
  static inline std::string& Env_2 = values.Env_2;
  static inline std::string& Env_3 = values.Env_3;
  // The game's own store page; the store address and package id are build settings.
  static std::string RATE_US();
  static inline bool& isPassengerPicked = values.isPassengerPicked;
  static inline bool& isPassengerMissed = values.isPassengerMissed;
  static inline bool& isGameStarted = values.isGameStarted;
  static inline bool& isTimeOver = values.isTimeOver;
  static inline bool& Dropgoods = values.Dropgoods;
  static inline bool& isAnimalKilled = values.isAnimalKilled;
  static inline bool& isFarmerKilled = values.isFarmerKilled;
  static inline bool& Isbirfly = values.Isbirfly;
  static inline GAME_MODES& CurrentGameMode = values.CurrentGameMode;
  static inline bool& isAmazon = values.isAmazon;
  static inline bool& setGoosText = values.setGoosText;
  static inline bool& DogControlsDeactive = values.DogControlsDeactive;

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

  // Back to the class defaults, as in a fresh process (tests and the sim's restarts).
  static void resetToDefaults() {
    values = MConstantsValues{};
    ISNATIVE_AD_LOADED(false);
  }

 private:
  static inline std::atomic<bool> nativeAdLoaded{false};
};

}  // namespace game
