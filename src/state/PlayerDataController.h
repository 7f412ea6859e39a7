#pragma once
#include <filesystem>
#include <string>

#include "platform/core/engine.h"
#include "state/PlayerDataSerializeable.h"

namespace game {

// Owns the progress record for the whole run: loads it when created, writes all of it
// on every Save.
class PlayerDataController : public engine::Behaviour {
 public:
  static inline engine::Ref<PlayerDataController> Instance;

  PlayerDataSerializeable playerData;
  engine::Ref<engine::GameObject> defaultPlayerDataObject;
  std::string fileName = "/GameState.Gd";

  void awake() override;

  void Load();
  // A new record from the scene's defaults, saved; a save that fails here is a warning and
  // the game goes on with the record in memory.
  void LoadSaveDeafultData();
  void HandleIncreamentData();
  // Throws when the file cannot be written; the old file stays whole and playerData
  // keeps the caller's changes.
  void Save();

  std::filesystem::path filePath() const;
  // Why the last save failed; empty when it succeeded.
  const std::string& saveError() const { return saveError_; }

 private:
  std::string saveError_;
};

}  // namespace game
