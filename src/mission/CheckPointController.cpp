/*
 * Publishes this scene object through a static reference set in awake, so callers must wait for
 * that; a process reset empties the reference again.
 */
#include "mission/CheckPointController.h"

#include "platform/core/process_reset.h"
#include "platform/media/audio_source.h"

namespace game {

namespace {
const bool instanceReset =
    engine::ProcessReset::add([] { CheckPointController::instance.reset(); });
}  // namespace

void CheckPointController::awake() { instance = this; }

void CheckPointController::PlayPickSound() { pickAudioSource->play(); }

void CheckPointController::setResetPoint(engine::GameObject* go) { resetPoint = go; }

}  // namespace game
