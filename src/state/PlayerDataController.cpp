#include "state/PlayerDataController.h"

#include "platform/device/application.h"
#include "platform/device/atomic_file.h"
#include "platform/device/unreadable_file.h"
#include "state/PlayerData.h"
#include "state/SaveCodec.h"

namespace game {
namespace {

PlayerCar carFrom(const DataContainerCar& d) {
  return {d.ID,           d.UnlockPrice, d.UpgradePrice, d.UpgradeLevel, d.Speed,
          d.Acceleration, d.Control,     d.N2O,          d.isLocked,     d.isFullyUpgraded};
}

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
  std::filesystem::path path = filePath();
  try {
    std::optional<std::vector<std::uint8_t>> bytes = engine::readFileBytes(path);
    if (!bytes) {
      LoadSaveDeafultData();
      return;
    }
    playerData = decodeSave(*bytes);
  } catch (const std::exception& e) {
    // Progress the game cannot read is kept beside the new file, never thrown away.
    engine::keepUnreadableFile(path, e.what());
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
  for (const auto& car : defaults.CarsList) record.CarsList.add(carFrom(*car));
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
    playerData.CarsList.add(carFrom(*defaults.CarsList[i]));
  }
}

void PlayerDataController::Save() {
  engine::writeFileAtomically(filePath(), encodeSave(playerData));
}

}  // namespace game
