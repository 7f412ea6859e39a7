/*
 * Takes the player from walking the dog to the vehicle. start looks up the animator and the
 * third-person camera, and both may be absent. Entering the entry volume calls
 * LevelsManager::EnterCar, while ChangeCameras ends the player's control of the dog, lines it up
 * with the parked vehicle and swaps the views.
 */
#include "world/DogAnimations.h"

#include "mission/Level.h"
#include "mission/LevelsManager.h"
#include "mission/SceneObjects.h"
#include "platform/media/animator.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_user_control.h"
#include "platform/physics/capsule_collider.h"

namespace game {

void DogAnimations::start() {
  doganim = gameObject().getComponent<engine::Animator>();
  if (auto* camera = engine::findObjectOfType<engine::ThirdPersonCamera>()) {
    cam1 = &camera->gameObject();
  }
}

void DogAnimations::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("carentry")) return;
  LevelsManager::instance->EnterCar();
  // With the entry volume off, it cannot call EnterCar a second time.
  other.gameObject().setActive(false);
}

void DogAnimations::ChangeCameras() {
  if (auto* body = gameObject().getComponent<engine::CapsuleCollider>()) body->setEnabled(false);
  if (auto* input = gameObject().getComponent<engine::ThirdPersonUserControl>()) {
    input->setEnabled(false);
  }
  Level* level = LevelsManager::current();
  if (!level) {
    engine::throwUsage("DogAnimations", "ChangeCameras", &gameObject(),
                       "no mission level is being played");
  }
  // The index is used as it stands, without the subtraction of 1 that CraneWorking needs for its
  // vehicle number.
  const auto& parked = entryAt(LevelsManager::instance->dummyCars, level->thisLevelCarIndex, *this,
                               "ChangeCameras", "dummyCars");
  transform().setRotation(parked->transform().rotation());
  if (doganim) doganim->setBool("walk", true);
  // cam2 only ever replaces cam1: if start found no third-person camera, neither is touched.
  if (cam1) {
    cam1->setActive(false);
    cam1->transform().setRotation(cam2->transform().rotation());
    cam2->setActive(true);
  }
}

}  // namespace game
