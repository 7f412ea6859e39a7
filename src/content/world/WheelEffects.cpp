/*
 * Equips a vehicle with skid marks, smoke and a skid sound, and creates the manager for the marks.
 * The vehicle's wheel colliders must exist before the effects are added, because they are
 * collected once and serve both the mark reporters and the smoke component's list.
 */
#include "content/world/WheelEffects.h"

#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "platform/media/particle_system.h"
#include "platform/physics/wheel_collider.h"

namespace game::content {

engine::Prefab wheelSmokePrefab() {
  return engine::Prefab("WheelSmoke", [](engine::GameObject& root) {
    auto& smoke = root.addComponent<engine::ParticleSystem>();
    // At 40 particles a second, one appears about every 25 ms.
    smoke.setRateOverTime(40.0f);
  });
}

void check(const WheelEffectsDef& def) {
  DefCheck check("WheelEffectsDef");
  check.notEmpty("skidSound.name", def.skidSound.name);
  if (!def.wheelSmoke) check.fail("wheelSmoke", "is empty");
}

WheelEffectsRefs addWheelEffects(engine::GameObject& vehicle, const WheelEffectsDef& def) {
  check(def);
  std::vector<engine::WheelCollider*> wheels =
      vehicle.getComponentsInChildren<engine::WheelCollider>(true);
  // Checked before any component is added, since every effect here depends on the wheels.
  if (wheels.empty()) {
    DefCheck("WheelEffects", "addWheelEffects", &vehicle).fail("vehicle", "has no wheels");
  }
  // The smoke is made per wheel when the vehicle wakes, so everything is set before.
  engine::Engine::BuildScope scope(engine::Engine::require());
  WheelEffectsRefs refs;
  for (engine::WheelCollider* wheel : wheels) {
    // One reporter per wheel in the order found, so refs.marks and smoke.allWheelColliders share
    // their indices.
    refs.marks.emplace_back(&wheel->gameObject().addComponent<CustomSkidMarks>());
  }
  auto& sound = vehicle.addComponent<engine::AudioSource>(def.skidSound, false);
  auto& smoke = vehicle.addComponent<SmokeIntanition>();
  for (engine::WheelCollider* wheel : wheels) smoke.allWheelColliders.emplace_back(wheel);
  smoke.audioSkidMarks = &sound;
  smoke.wheelSmoke = def.wheelSmoke;
  refs.smoke = &smoke;
  refs.skidSound = &sound;
  return refs;
}

engine::vehicle::SkidMarks& addSkidMarkManager(engine::GameObject& parent, std::string name,
                                               int capacity) {
  DefCheck check("WheelEffects", "addSkidMarkManager", &parent);
  // Accepts 1 to 1,048,576, both ends included.
  check.range("capacity", capacity, 1, 1 << 20);
  return addChild(parent, std::move(name), check)
      .addComponent<engine::vehicle::SkidMarks>(capacity);
}

}  // namespace game::content
