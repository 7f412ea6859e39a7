#include "world/Landslider.h"

#include "camera/ShakeManager.h"
#include "mission/SceneObjects.h"
#include "mission/VehicleSpawner.h"
#include "platform/core/errors.h"
#include "platform/physics/physics.h"
#include "world/PlayerTags.h"

namespace game {

namespace {
constexpr glm::vec3 kNormalGravity{0.0f, -9.81f, 0.0f};
constexpr float kRocksLifetime = 20.0f;
}  // namespace

void Landslider::onTriggerEnter(engine::Collider& other) {
  if (!other.compareTag(kPlayerTag)) return;
  if (statementshow) showStatement();
  releaseRocks();
  // Last, once the slide's end is booked: a vehicle that cannot be held must not leave
  // the block on the road for good.
  if (statementshow && CameraShow) holdPlayerVehicle();
}

void Landslider::showStatement() {
  statement->setActive(true);
  if (CameraShow) Camera->setActive(true);
  invoke("ShakeCameraOnce", 1.0f, [this] { ShakeCameraOnce(); });
  invoke("StatementDeactive", Deactivestatement, [this] { StatementDeactive(); });
  if (CameraShow) invoke("DeactiveCamera", Activecamera, [this] { DeactiveCamera(); });
}

void Landslider::releaseRocks() {
  engine::Transform& rocks = Rockes->transform();
  for (int i = 0; i < rocks.childCount(); ++i) {
    engine::GameObject& rock = rocks.child(i).gameObject();
    // A second slide within the rocks' 20 s finds them with their bodies already.
    auto* body = rock.getComponent<engine::Rigidbody>();
    if (!body) body = &rock.addComponent<engine::Rigidbody>();
    body->setUseGravity(true);
    engine::Physics::setGravity({0.0f, RocksSpeed, 0.0f});
    body->setAngularDrag(Drag);
    invoke("RockesDestroyer", kRocksLifetime, [this] { RockesDestroyer(); });
  }
}

void Landslider::holdPlayerVehicle() {
  // The vehicle the player drives now (a vehicle switch hands the spawner the new one);
  // with none the slide plays on without holding anything.
  engine::Transform* player =
      VehicleSpawner::instance ? VehicleSpawner::instance->playerTransform.get() : nullptr;
  if (!player) return;
  auto* body = player->gameObject().getComponent<engine::Rigidbody>();
  if (!body) {
    engine::throwUsage("Landslider", "onTriggerEnter", &gameObject(),
                       "the player's vehicle has no Rigidbody");
  }
  body->setKinematic(true);
  held_ = body;
}

void Landslider::releasePlayerVehicle() {
  // The one held, wherever the spawner points now; it may be gone by now.
  if (engine::Rigidbody* body = held_.get()) body->setKinematic(false);
  held_.reset();
}

void Landslider::ShakeCameraOnce() {
  using Tolvane::CameraShake::ShakeManager;
  if (!ShakeManager::I) {
    engine::throwUsage("Landslider", "ShakeCameraOnce", &gameObject(),
                       "no ShakeManager in the scene");
  }
  // The profile carries the rumble: strong, rough, in over 0.1 s and out over 1 s.
  ShakeManager::I->AddShake(kShakeProfile);
}

void Landslider::endSlide() {
  gameObject().setActive(false);
  setActiveIfSet(LandsliderBlock, false);
  engine::Physics::setGravity(kNormalGravity);
}

void Landslider::StatementDeactive() {
  statement->setActive(false);
  endSlide();
}

void Landslider::DeactiveCamera() {
  releasePlayerVehicle();
  endSlide();
  Camera->setActive(false);
}

void Landslider::RockesDestroyer() {
  if (Rockes) {
    engine::Transform& rocks = Rockes->transform();
    for (int i = 0; i < rocks.childCount(); ++i) engine::destroy(rocks.child(i).gameObject());
  }
  // Without the message nothing else puts the world's gravity back.
  engine::Physics::setGravity(kNormalGravity);
}

}  // namespace game
