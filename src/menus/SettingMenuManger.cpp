/*
 * Applies steering and sound choices to the engine at once and a quality choice after a delay,
 * mirroring each into the saved record when there is one. Opening the pop-up goes the other way,
 * from the record to the toggles and steering. Waiting quality changes are counted in
 * pendingQualityChanges_, so that closing the pop-up can settle them.
 */
#include "menus/SettingMenuManger.h"

#include <array>

#include "menus/MenuSupport.h"
#include "mission/SceneObjects.h"
#include "platform/media/audio_listener.h"
#include "platform/media/quality_settings.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace game {
namespace {

struct SteeringMode {
  const char* eventName;
  bool tilt;
  bool wheel;
};

// The position in this table is what SelectedControl stores, so reordering the rows would change
// the meaning of existing records.
constexpr std::array<SteeringMode, 3> kSteeringModes{{
    {"Buttons", false, false},
    {"Tilt", true, false},
    {"Steering", false, true},
}};

// In a mission the steering mode may change only while the vehicle controls wait.
bool steeringMayChange() {
  return engine::SceneManager::activeScene().name() == MConstants::MenuScene ||
         MConstants::DogControlsDeactive;
}

PlayerDataSerializeable* record() {
  return PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
}

// A pop-up in a scene started without the progress owner still works; it keeps nothing.
void saveIfKept() {
  if (PlayerDataController::Instance) saveProgress("SettingMenuManger");
}

int qualityLevel(bool high) {
  return high ? SettingMenuManger::kHighQualityLevel : SettingMenuManger::kLowQualityLevel;
}

}  // namespace

void SettingMenuManger::onEnable() {
  PlayerDataSerializeable* saved = record();
  if (!saved) return;
  // Takes the same path as a button press, so opening the pop-up also saves and sends the event,
  // and leaves steering alone when a change is not allowed.
  ChangeController(saved->SelectedControl);
  toggleSound->setIsOn(saved->isSoundOn);
  if (toggleQuality) {
    toggleQuality->setIsOn(saved->isHighQuality);
    // Applied directly here, without the wait that follows a toggle press.
    engine::QualitySettings::setQualityLevel(qualityLevel(toggleQuality->isOn()), true);
    qualityDialog->setActive(false);
  }
}

// A change still pending when the pop-up closes is the player's choice all the same.
void SettingMenuManger::onDisable() {
  if (pendingQualityChanges_ == 0) return;
  stopAllRoutines();
  // A stopped routine never reaches its own decrement. Left above zero, the count would make the
  // next close apply a change nobody asked for.
  pendingQualityChanges_ = 0;
  changeQuality();
}

void SettingMenuManger::ChangeController(int index) {
  if (!steeringMayChange()) return;
  if (hasEntry(kSteeringModes.size(), index)) {
    const SteeringMode& mode = kSteeringModes[static_cast<std::size_t>(index)];
    auto& settings = engine::vehicle::VehicleSettings::current();
    // Both flags are written for every mode, so nothing of the previous one lingers; buttons means
    // neither is set.
    settings.steerByTilt = mode.tilt;
    settings.steerWithWheel = mode.wheel;
    if (PlayerDataSerializeable* saved = record()) saved->SelectedControl = index;
    showSelectedMode(index);
    sendMenuEvent("ChangeController", {{"ControllerType", mode.eventName}});
  }
  saveIfKept();
}

void SettingMenuManger::showSelectedMode(int index) {
  // Index 1 gives the buttons sprite 0, Tilt sprite 1 and Steering sprite 0, so one image at a
  // time looks selected.
  buttons->setSprite(
      entryAt(buttonsSprite, index == 0 ? 1 : 0, *this, "ChangeController", "buttonsSprite"));
  Tilt->setSprite(entryAt(TiltSprite, index == 1 ? 1 : 0, *this, "ChangeController", "TiltSprite"));
  Steering->setSprite(
      entryAt(SteeringSprite, index == 2 ? 1 : 0, *this, "ChangeController", "SteeringSprite"));
}

void SettingMenuManger::ToggleSound() {
  const bool on = toggleSound->isOn();
  engine::AudioListener::setVolume(on ? 1.0f : 0.0f);
  if (PlayerDataSerializeable* saved = record()) saved->isSoundOn = on;
  saveIfKept();
}

void SettingMenuManger::ToggleQuality() {
  qualityDialog->setActive(true);
  highQualityWarning->setActive(toggleQuality->isOn());
  // Each press starts its own routine. Two presses within a second both run to the end, and each
  // reads the toggle as it stands then, so the final position wins.
  startRoutine(applyQualityLater());
}

engine::Routine SettingMenuManger::applyQualityLater() {
  ++pendingQualityChanges_;
  // Measured on the real clock, so pausing or slowing game time doesn't stretch the wait.
  const double end = engine::Time::realtimeSinceStartup() + kQualityDelaySeconds;
  while (engine::Time::realtimeSinceStartup() < end) co_await engine::nextFrame();
  --pendingQualityChanges_;
  changeQuality();
}

void SettingMenuManger::changeQuality() {
  const bool high = toggleQuality->isOn();
  engine::QualitySettings::setQualityLevel(qualityLevel(high), true);
  qualityDialog->setActive(false);
  if (PlayerDataSerializeable* saved = record()) saved->isHighQuality = high;
  saveIfKept();
}

void SettingMenuManger::ShowPrivacypolicy() { Privacypolicy->setActive(true); }

}  // namespace game
