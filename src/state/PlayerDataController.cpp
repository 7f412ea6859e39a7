#include "state/PlayerDataController.h"

#include "platform/device/application.h"
#include "platform/device/atomic_file.h"
#include "state/PlayerData.h"
#include "state/RecordFileLoad.h"
#include "state/SaveCodec.h"

namespace game {
namespace {

PlayerData& defaultsOf(const engine::Ref<engine::GameObject>& object) {
  PlayerData* defaults = object->getComponent<PlayerData>();
  if (!defaults) throw engine::MissingReferenceError("defaultPlayerDataObject has no PlayerData");
  return *defaults;
}

}  // namespace

void PlayerDataController::awake() {
  Instance = this;
  Load();
  engine::dontDestroyOnLoad(gameObject());
}

std::filesystem::path PlayerDataController::filePath() const {
  return engine::Application::dataPath().string() + fileName;
}

void PlayerDataController::Load() {
  if (loadRecordFile(filePath(), playerData, decodeSave) != RecordLoad::Loaded) {
    LoadSaveDeafultData();
    return;
  }
  try {
    HandleIncreamentData();
  } catch (const std::exception&) {
    LoadSaveDeafultData();
  }
}

void PlayerDataController::LoadSaveDeafultData() {
  PlayerData& defaults = defaultsOf(defaultPlayerDataObject);
  PlayerDataSerializeable record;
  record.PlayerCash = defaults.PlayerCash;
  record.PlayerGold = defaults.PlayerGold;
  for (const auto& car : defaults.CarsList) record.CarsList.add(*car);
  for (const auto& environment : defaults.envioronmentList) {
    record.envioronmentList.add({environment->ID, environment->UnlockPrice, environment->isLocked});
  }
  playerData = std::move(record);
  Save();
}

void PlayerDataController::HandleIncreamentData() {
  // Vehicles added to the end of the catalogue join an older save; nothing else moves.
  PlayerData& defaults = defaultsOf(defaultPlayerDataObject);
  for (std::size_t i = playerData.CarsList.size(); i < defaults.CarsList.size(); ++i) {
    playerData.CarsList.add(*defaults.CarsList[i]);
  }
}

void PlayerDataController::Save() {
  engine::writeFileAtomically(filePath(), encodeSave(playerData));
}

}  // namespace game
