/*
 * Prepares the player's record for a mission and loads its environment scene at once. The mode is
 * set first, then selectLevel updates the level and, if needed, the unlock mark of that mode's
 * career, and the record is saved before the scene loads. The player data controller must exist
 * before startMission is called.
 */
#include "mission_start.h"

#include <string>

#include "platform/core/random.h"
#include "say.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace sim {
namespace {

using game::MConstants;

// The level list's part: the selection of the mode's career, which must be unlocked.
void selectLevel(game::PlayerDataSerializeable& record, game::GAME_MODES mode, int level) {
  const bool snow = mode == game::GAME_MODES::SNOW;
  std::int32_t& selected = snow ? record.currentSelectLevelsnow : record.currentSelectLevel;
  std::int32_t& unlocked = snow ? record.LastUnlockedSnowMode : record.LastUnlockedLevel;
  // The mark is only ever raised: with 4 unlocked, choosing 7 moves it to 7, while choosing 3
  // leaves it at 4.
  if (level > unlocked) {
    say("level " + std::to_string(level) + " is locked in this save (last unlocked " +
        std::to_string(unlocked) + "): unlocked for this run");
    unlocked = level;
  }
  selected = level;
  MConstants::CurrentLevelNumber = level;
}

int careerSelection(const game::PlayerDataSerializeable& record, game::GAME_MODES mode) {
  return mode == game::GAME_MODES::SNOW ? record.currentSelectLevelsnow : record.currentSelectLevel;
}

}  // namespace

const game::content::Mission* startMission(engine::Engine& engine, const MissionChoice& choice,
                                           const game::content::Missions& missions) {
  game::PlayerDataController& progress = *game::PlayerDataController::Instance;
  game::PlayerDataSerializeable& record = progress.playerData;
  MConstants::CurrentGameMode = choice.mode;
  const bool free = choice.mode == game::GAME_MODES::FREE;
  // FREE mode skips this, so both careers' selections and the current level number stay as they
  // were.
  if (!free)
    selectLevel(record, choice.mode, choice.level.value_or(careerSelection(record, choice.mode)));
  // Free driving takes any of the three environments.
  const int env = free ? engine::Random::range(0, 3) : MConstants::GetEnv();
  // The environment is counted from 0 in env but from 1 in the record and the build indices: env 2
  // is stored as 3 and loads scene 3.
  record.CurrentEnvironment = env + 1;
  progress.Save();
  // The environment scenes are registered under build indices 1 to 3.
  engine.loadSceneNow(*engine.sceneName(env + 1));
  return free ? nullptr : missions.level(MConstants::CurrentLevelNumber);
}

}  // namespace sim
