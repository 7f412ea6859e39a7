/*
 * Loads the click record when the object awakes and falls back to the scene's default list when
 * the file does not load. Others change playerData directly and then call Save(), which writes the
 * whole record.
 */
#include "monetization/PromoDataController.h"

#include <utility>

#include "monetization/PromoData.h"
#include "platform/core/errors.h"
#include "platform/device/application.h"
#include "state/RecordFile.h"
#include "state/SaveCodec.h"

namespace game {

void PromoDataController::awake() {
  Instance = this;
  // Persistent before anything can fail, so a load or save that throws never leaves the
  // owner to be destroyed by the next scene load.
  engine::dontDestroyOnLoad(gameObject());
  Load();
}

std::filesystem::path PromoDataController::filePath() const {
  // Joined as text because fileName starts with a slash; the path operator / would treat it as
  // absolute and drop the data folder.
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
  const PromoData* defaults =
      defaultPlayerDataObject ? defaultPlayerDataObject->getComponent<PromoData>() : nullptr;
  // Checked before playerData is touched, so the throw leaves the current record as it was.
  if (!defaults) {
    engine::throwUsage("PromoDataController", "LoadSaveDeafultData", &gameObject(),
                       "defaultPlayerDataObject carries no PromoData");
  }
  PromoDataSrialized record;
  for (const auto& entry : defaults->PromoListList) record.PromoListList.add(*entry);
  // Replaces the whole record, including any clicks held in memory.
  playerData = std::move(record);
  saveDefaultsOrWarn(filePath(), [this] { Save(); });
}

void PromoDataController::Save() {
  saveRecordFile(filePath(), encodePromo(playerData), saveError_);
}

}  // namespace game
