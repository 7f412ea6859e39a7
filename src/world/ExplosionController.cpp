#include "world/ExplosionController.h"

#include "platform/physics/rigidbody.h"

namespace game {

namespace {
constexpr float kForce = 100.0f;
constexpr float kRadius = 20.0f;
constexpr float kUpwards = 20.0f;
}  // namespace

void ExplosionController::Explode() {
  particle->transform().setParent(nullptr, true);
  particle->setActive(true);
  for (const auto& part : partsToExplode) {
    if (!part) continue;  // a piece already gone
    part->transform().setParent(nullptr, true);
    auto* body = part->getComponent<engine::Rigidbody>();
    if (!body) {
      engine::Debug::logError("ExplosionController on '" + gameObject().path() + "': '" +
                              part->path() + "' has no Rigidbody to throw");
      continue;
    }
    // The gate stands held until now; a held body would take no force.
    body->setKinematic(false);
    body->addExplosionForce(kForce, transform().position(), kRadius, kUpwards,
                            engine::ForceMode::Impulse);
  }
  for (const auto& part : partsToDeactive) {
    if (part) part->setActive(false);
  }
}

}  // namespace game
