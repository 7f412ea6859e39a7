#include "state/PlayerDataController.h"

#include <exception>
#include <string_view>
#include <utility>

#include "platform/core/errors.h"
#include "platform/device/application.h"
#include "state/PlayerData.h"
#include "state/RecordFile.h"
#include "state/SaveCodec.h"

namespace game {
namespace {

// The scene's defaults a new record and the migration are built from.
const PlayerData& defaultsOf(PlayerDataController& controller, std::string_view method) {
  const auto& object = controller.defaultPlayerDataObject;
  const PlayerData* defaults = object ? object->getComponent<PlayerData>() : nullptr;
  if (!defaults) {
    engine::throwUsage("PlayerDataController", method, &controller.gameObject(),
                       "defaultPlayerDataObject carries no PlayerData");
  }
  return *defaults;
}

}  // namespace

void PlayerDataController::awake() {
  Instance = this;
  // Persistent before anything can fail, so a load or save that throws never leaves the
  // progress owner to be destroyed by the next scene load.
  engine::dontDestroyOnLoad(gameObject());
  Load();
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
  const PlayerData& defaults = defaultsOf(*this, "LoadSaveDeafultData");
  PlayerDataSerializeable record;
  record.PlayerCash = defaults.PlayerCash;
  record.PlayerGold = defaults.PlayerGold;
  for (const auto& car : defaults.CarsList) record.CarsList.add(*car);
  for (const auto& environment : defaults.envioronmentList) {
    record.envioronmentList.add(*environment);
  }
  playerData = std::move(record);
  saveDefaultsOrWarn(filePath(), [this] { Save(); });
}

void PlayerDataController::HandleIncreamentData() {
  // Vehicles added to the end of the catalogue join an older save; nothing else moves.
  // Built on a copy, so a default that cannot be read leaves the loaded record whole.
  const PlayerData& defaults = defaultsOf(*this, "HandleIncreamentData");
  nrbf::DotNetList<PlayerCar> cars = playerData.CarsList;
  for (std::size_t i = cars.size(); i < defaults.CarsList.size(); ++i) {
    cars.add(*defaults.CarsList[i]);
  }
  playerData.CarsList = std::move(cars);
}

void PlayerDataController::Save() {
  saveRecordFile(filePath(), encodeSave(playerData), saveError_);
}

}  // namespace game
