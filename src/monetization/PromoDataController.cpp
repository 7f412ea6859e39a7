#include "monetization/PromoDataController.h"

#include "monetization/PromoData.h"
#include "platform/device/application.h"
#include "platform/device/atomic_file.h"
#include "platform/device/unreadable_file.h"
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
  try {
    std::optional<std::vector<std::uint8_t>> bytes = engine::readFileBytes(path);
    if (!bytes) {
      LoadSaveDeafultData();
      return;
    }
    engine::Debug::log("Path " + path.string());
    playerData = decodePromo(*bytes);
  } catch (const std::exception& e) {
    // Clicks the game cannot read are kept aside; the defaults start afresh.
    engine::keepUnreadableFile(path, e.what());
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
