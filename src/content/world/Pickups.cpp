/*
 * Builds coins and health kits as things a vehicle passes through: each recipe puts a trigger
 * collider and the collecting script on the root and the mesh on a child. The add functions make a
 * prefab from def, place it and return the script found on the new root. They dereference that
 * lookup without a test because the recipe has just added the script.
 */
#include "content/world/Pickups.h"

#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/builders/Prefabs.h"
#include "content/world/Models.h"
#include "content/world/Placement.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"

namespace game::content {
namespace {

constexpr glm::vec4 kGold{1.0f, 0.8f, 0.1f, 1.0f};
constexpr glm::vec4 kHealthRed{0.85f, 0.1f, 0.1f, 1.0f};

void buildCoin(engine::GameObject& root, const CoinDef& def) {
  root.addComponent<engine::SphereCollider>(def.radius).setTrigger(true);
  root.addComponent<CoinCollector>();
  // A disc standing up across the road.
  float across = def.radius * 1.5f;
  // The disc is narrower than its trigger: a radius of 0.8 gives a disc 1.2 across inside a sphere
  // 1.6 across.
  addModel(root, "Model", {.mesh = "coin", .size = {across, across, 0.1f}, .colour = kGold});
}

void buildHealthKit(engine::GameObject& root, const HealthKitDef& def) {
  // Raised by half its height so that the capsule stands on the root's origin: at height 1.6 its
  // centre is at 0.8.
  auto& capsule = root.addComponent<engine::CapsuleCollider>(
      def.radius, def.height, glm::vec3(0.0f, def.height * 0.5f, 0.0f));
  capsule.setTrigger(true);
  engine::GameObject& inner = addChild(root, "Inner");
  float box = def.radius * 1.2f;
  // The box sits at the capsule's centre, with sides of 0.84 for the default radius of 0.7.
  addModel(inner, "Model",
           {.size = glm::vec3(box),
            .colour = kHealthRed,
            .pose = {.position = {0, def.height * 0.5f, 0}}});
  auto& kit = root.addComponent<HealthKit>();
  kit.healthToIncrease = def.healthToIncrease;
  kit.Inner = &inner;
  kit.capCollider = &capsule;
}

}  // namespace

void check(const CoinDef& def) {
  DefCheck check("CoinDef");
  check.finite("radius", def.radius);
  check.above("radius", def.radius, 0.0f);
}

void check(const HealthKitDef& def) {
  DefCheck check("HealthKitDef");
  check.above("healthToIncrease", def.healthToIncrease, 0.0f);
  check.finite("healthToIncrease", def.healthToIncrease);
  check.above("radius", def.radius, 0.0f);
  check.finite("radius", def.radius);
  // With a radius of 0.7 the least height is 1.4. The comparison below is negated so that a NaN
  // fails it too.
  check.finite("height", def.height);
  // A capsule is at least its two end caps tall.
  if (!(def.height >= 2.0f * def.radius)) check.fail("height", "is below twice the radius");
}

engine::Prefab coinPrefab(const CoinDef& def) { return makePrefab("Coin", def, buildCoin); }

CoinCollector& addCoin(engine::GameObject& parent, std::string name, const Pose& pose,
                       const CoinDef& def) {
  return *placePrefab(parent, std::move(name), coinPrefab(def), pose).getComponent<CoinCollector>();
}

engine::Prefab healthKitPrefab(const HealthKitDef& def) {
  return makePrefab("HealthKit", def, buildHealthKit);
}

HealthKit& addHealthKit(engine::GameObject& parent, std::string name, const Pose& pose,
                        const HealthKitDef& def) {
  return *placePrefab(parent, std::move(name), healthKitPrefab(def), pose)
              .getComponent<HealthKit>();
}

}  // namespace game::content
