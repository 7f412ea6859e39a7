/*
 * Restores the pose captured in awake before adding each frame's shake, so offsets never pile up
 * from frame to frame.
 */
#include "camera/MyCameraScript.h"

#include "camera/ShakeManager.h"

namespace game {

void MyCameraScript::awake() {
  rot = transform().rotation();
  pos = transform().position();
}

void MyCameraScript::update() {
  engine::Transform& t = transform();
  t.setPositionAndRotation(pos, rot);
  using Tolvane::CameraShake::ShakeManager;
  if (!ShakeManager::I) {
    engine::throwUsage("MyCameraScript", "update", &gameObject(), "no ShakeManager in the scene");
  }
  const Tolvane::CameraShake::ShakeResult& shake = ShakeManager::I->UpdateAndGetShakeResult();
  if (!shake.DoProcessShake) return;
  t.setLocalPosition(t.localPosition() + shake.ShakeLocalPos);
  // Multiplying on the right turns the camera about its own axes, not its parent's.
  t.setLocalRotation(t.localRotation() * shake.ShakeLocalRot);
}

}  // namespace game
