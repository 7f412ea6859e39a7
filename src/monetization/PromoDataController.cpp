#include "monetization/PromoDataController.h"

#include "monetization/PromoData.h"
#include "platform/device/application.h"
#include "platform/device/atomic_file.h"
#include "state/RecordFileLoad.h"
#include "state/SaveCodec.h"

namespace game {

void PromoDataController::awake() {
  Instance = this;
  Load();
  engine::dontDestroyOnLoad(gameObject());
}

std::filesystem::path PromoDataController::filePath() const {
  return engine::Application::dataPath().string() + fileName;
}

void PromoDataController::Load() {
  std::filesystem::path path = filePath();
  if (loadRecordFile(path, playerData, decodePromo) == RecordLoad::Loaded) {
    engine::Debug::log("Path " + path.string());
  } else {
    LoadSaveDeafultData();
  }
}

void PromoDataController::LoadSaveDeafultData() {
  PromoData* defaults = defaultPlayerDataObject->getComponent<PromoData>();
  if (!defaults) throw engine::MissingReferenceError("defaultPlayerDataObject has no PromoData");
  PromoDataSrialized record;
  for (const auto& entry : defaults->PromoListList) {
    record.PromoListList.add({entry->Id, entry->gameLink, entry->isPromoClicked});
  }
  playerData = std::move(record);
  Save();
}

void PromoDataController::Save() {
  engine::writeFileAtomically(filePath(), encodePromo(playerData));
}

}  // namespace game
