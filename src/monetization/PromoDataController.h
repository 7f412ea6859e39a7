#pragma once
#include <filesystem>
#include <string>

#include "platform/core/engine.h"
#include "state/PromoDataSrialized.h"

namespace game {

// Owns the record of which promoted games were clicked, and its file.
class PromoDataController : public engine::Behaviour {
 public:
  static inline engine::Ref<PromoDataController> Instance;

  PromoDataSrialized playerData;
  engine::Ref<engine::GameObject> defaultPlayerDataObject;
  std::string fileName = "/Promodata.Gd";

  void awake() override;

  void Load();
  // Throws when the file cannot be written; the old file stays whole.
  void Save();
  // A new record from the scene's defaults, saved; a save that fails here is a warning and
  // the game goes on with the record in memory.
  void LoadSaveDeafultData();

  std::filesystem::path filePath() const;
  // Why the last save failed; empty when it succeeded.
  const std::string& saveError() const { return saveError_; }

 private:
  std::string saveError_;
};

}  // namespace game
