/*
 * Brings a scene from loading to driving along one of three paths. Free mode waits briefly and
 * calls StartFreeMode, which schedules StartGame; a plain mission calls StartGame at once and
 * EnterCar shortly after; a dog level only sets out the dog and the parked vehicle, or nothing
 * when a crane is used, and leaves the rest to later calls. StartGame spawns the playable vehicle,
 * and EnterCar ends the walking controls and enables the driving ones. The mission methods find
 * their level through playedLevel, which is null in free mode.
 */
#include "mission/LevelsManager.h"

#include "mission/HudMenuManager.h"
#include "mission/Level.h"
#include "mission/SceneObjects.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/process_reset.h"
#include "platform/packages/pathfollow/path.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/ui/image.h"
#include "state/MConstants.h"
#include "world/DogAnimations.h"
#include "world/Follower.h"

namespace game {

namespace {

const bool instanceReset = engine::ProcessReset::add([] { LevelsManager::instance.reset(); });

void setImagesEnabled(const std::vector<engine::Ref<engine::GameObject>>& objects, bool enabled) {
  for (const auto& object : objects) {
    if (!object) continue;
    if (auto* image = object->getComponent<engine::Image>()) image->setEnabled(enabled);
  }
}

// The HUD's reset button; a scene without a HUD simply has none to show.
void setResetButtonActive(bool active) {
  if (HudMenuManager::instance) setActiveIfSet(HudMenuManager::instance->resetBtn, active);
}

void placeLike(engine::GameObject& object, const engine::GameObject& marker) {
  object.transform().setPositionAndRotation(marker.transform().position(),
                                            marker.transform().rotation());
}

void enableDrivingControls() { VehicleSpawner::instance->mobileButtons->enableControlles(); }

}  // namespace

void LevelsManager::awake() { instance = this; }

void LevelsManager::start() {
  setImagesEnabled(Buttons, false);
  setResetButtonActive(false);
  if (MConstants::CurrentLevelNumber == 4 && !isFreeMode() && HudMenuManager::instance) {
    setActiveIfSet(HudMenuManager::instance->JoyStickTutorial, true);
  }
  if (isFreeMode()) {
    // StartFreeMode adds another 0.2 s before StartGame, so the vehicle is spawned about 0.4 s
    // after this point.
    invoke("StartFreeMode", 0.2f, [this] { StartFreeMode(); });
    return;
  }
  Level* level = playedLevel();
  if (!level) {
    reportMissingLevel("start");
    return;
  }
  level->gameObject().setActive(true);
  if (level->dogLevel) {
    // A crane's cut-scene takes the walk's place and sets play going itself.
    if (level->walksTheDog()) startDogPhase(*level);
    return;
  }
  StartGame();
  // Runs after StartGame has called Spawn, so the driving controls come on once the vehicle has
  // been asked for.
  invoke("EnterCar", 0.1f, [this] { EnterCar(); });
}

void LevelsManager::startDogPhase(Level& level) {
  // The player walks the dog to the parked vehicle; its entry path starts play.
  randomDogNum = level.thisLeveldogIndex;
  // randomDogNum is kept so that EnterCar addresses this same dog. A bad index throws here, before
  // the dog or the parked vehicle is switched on.
  engine::GameObject& dog = *entryAt(dogs, randomDogNum, *this, "start", "dogs");
  dog.setActive(true);
  placeLike(dog, *level.dogPosition);
  engine::GameObject& parked =
      *entryAt(dummyCars, level.thisLevelCarIndex, *this, "start", "dummyCars");
  parked.setActive(true);
  placeLike(parked, *level.LastKnownPosition);
}

void LevelsManager::reportMissingLevel(std::string_view method) const {
  // The message gives the 0-based index: level 12 in a scene with 10 levels reads "Levels has no
  // entry 11 (10 entries)".
  reportMissingEntry(*this, method,
                     missingEntryText("Levels", MConstants::CurrentLevelNumber - 1, Levels.size()));
}

void LevelsManager::Activelevel() {
  // Needed first, because playedLevel is null in free mode and would be reported as a missing
  // level.
  if (isFreeMode()) return;
  if (Level* level = playedLevel()) {
    level->gameObject().setActive(true);
  } else {
    reportMissingLevel("Activelevel");
  }
}

bool LevelsManager::ShowStoryCamera() {
  Level* level = playedLevel();
  // False tells ReadyToGO that there is no briefing to show, and it goes straight to the count-in.
  if (!level || !level->storyCamera) return false;
  level->storyCamera->setActive(true);
  return true;
}

void LevelsManager::HideStoryCamera() {
  Level* level = playedLevel();
  if (level && level->storyCamera) level->storyCamera->setActive(false);
}

void LevelsManager::StartGame() {
  vehicleCamera->setActive(true);
  MConstants::startgame = true;
  // The walked dog and the parked vehicle leave the scene before the playable one is spawned.
  setActiveAll(dogs, false);
  setActiveAll(dummyCars, false);
  setActiveAll(Colliders, false);
  setImagesEnabled(Buttons, true);
  VehicleSpawner::instance->Spawn();
  setResetButtonActive(true);
}

void LevelsManager::EnterCar() {
  setActiveIfSet(DogAnimations, false);
  setActiveIfSet(ThirdPersonAnim, false);
  MConstants::DogControlsDeactive = true;
  enableDrivingControls();
  Level* level = playedLevel();
  if (!level) return;
  // Without a dog phase the dog addressed here is already gone, and a scene may have none.
  bool walkable =
      hasEntry(dogs.size(), randomDogNum) && hasEntry(dummyCars.size(), level->thisLevelCarIndex);
  // A level without the walk stops quietly when either entry is missing, as with an empty dogs
  // list. A level with the walk needs both, so it goes on and entryAt throws.
  if (!level->walksTheDog() && !walkable) return;
  engine::GameObject& dog = *entryAt(dogs, randomDogNum, *this, "EnterCar", "dogs");
  engine::GameObject& parked =
      *entryAt(dummyCars, level->thisLevelCarIndex, *this, "EnterCar", "dummyCars");
  // The namespace is spelled out because the member DogAnimations hides the type of the same name
  // inside this class.
  if (auto* onFoot = dog.getComponent<game::DogAnimations>()) onFoot->ChangeCameras();
  if (auto* follower = dog.getComponent<Follower>()) {
    follower->setEnabled(true);
    follower->PathSource = parked.getComponentInChildren<engine::Path>(true);
  }
}

void LevelsManager::StartFreeMode() {
  setActiveIfSet(freeModeLevel, true);
  invoke("StartGame", 0.2f, [this] { StartGame(); });
  setActiveIfSet(DogAnimations, false);
  setActiveIfSet(ThirdPersonAnim, false);
  MConstants::DogControlsDeactive = true;
  enableDrivingControls();
}

void LevelsManager::SetStartTime() { startTime = engine::Time::time(); }

void LevelsManager::SetEndTime() { endTime = engine::Time::time(); }

Level* LevelsManager::playedLevel() const {
  if (isFreeMode()) return nullptr;
  int i = MConstants::CurrentLevelNumber - 1;
  // Level numbers start at 1, so level 3 is Levels[2], and number 0 gives -1, which hasEntry turns
  // down. An unset slot also comes back as null, so callers treat it like a missing entry.
  return hasEntry(Levels.size(), i) ? Levels[static_cast<std::size_t>(i)].get() : nullptr;
}

Level* LevelsManager::current() { return instance ? instance->playedLevel() : nullptr; }

}  // namespace game
