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
  void Save();
  void LoadSaveDeafultData();

  std::filesystem::path filePath() const;
};

}  // namespace game
