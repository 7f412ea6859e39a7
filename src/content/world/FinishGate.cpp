/*
 * Builds a finish gate from loose boxes, a banner and a particle effect, and hands them to an
 * ExplosionController on the gate's root. The boxes go into the controller's list of parts to
 * explode, the banner into its list of parts to deactivate. Until then the boxes are kinematic and
 * the effect is inactive.
 */
#include "content/world/FinishGate.h"

#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/world/Models.h"
#include "platform/media/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace game::content {
namespace {

constexpr glm::vec4 kPostWhite{0.9f, 0.9f, 0.9f, 1.0f};
constexpr glm::vec4 kBannerRed{0.8f, 0.1f, 0.1f, 1.0f};

// The position is the box's centre, and collider and model share one size so that what is seen is
// what is hit. With the default parts a post 5 high centred at 2.5 stands on the ground, and the
// beam, 0.6 high at 5.3, spans 5.0 to 5.6 and so rests on the posts.
engine::GameObject& addPart(engine::GameObject& gate, std::size_t i, const GatePartDef& def) {
  engine::GameObject& part =
      addMarker(gate, "Part" + std::to_string(i), {.position = def.position});
  part.addComponent<engine::BoxCollider>(def.size);
  auto& body = part.addComponent<engine::Rigidbody>();
  body.mass = def.mass;
  // Held standing, so a race through the gate never brings its beam down onto the road;
  // the explosion lets it go.
  body.setKinematic(true);
  addModel(part, "Model", {.size = def.size, .colour = kPostWhite});
  return part;
}

}  // namespace

void check(const FinishGateDef& def) {
  DefCheck check("FinishGateDef");
  if (def.parts.empty()) check.fail("parts", "is empty");
  for (std::size_t i = 0; i < def.parts.size(); ++i) {
    // The index goes into the field name, so a failure points at one part, such as parts[2].mass.
    std::string field = "parts[" + std::to_string(i) + "]";
    check.finite(field + ".position", def.parts[i].position);
    check.positive(field + ".size", def.parts[i].size);
    check.finite(field + ".mass", def.parts[i].mass);
    check.above(field + ".mass", def.parts[i].mass, 0.0f);
  }
  check.positive("bannerSize", def.bannerSize);
  check.pose("banner", def.banner);
  check.pose("particle", def.particle);
}

FinishGateRefs addFinishGate(engine::GameObject& parent, std::string name, const Pose& pose,
                             const FinishGateDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& gate = addMarker(parent, std::move(name), pose);
  auto& explosion = gate.addComponent<ExplosionController>();
  FinishGateRefs refs;
  for (std::size_t i = 0; i < def.parts.size(); ++i) {
    refs.parts.emplace_back(&addPart(gate, i, def.parts[i]));
  }
  // Only a model, with no collider or body, so it neither blocks a vehicle nor flies with the
  // parts.
  engine::GameObject& banner = addMarker(gate, "Banner", def.banner);
  addModel(banner, "Model", {.size = def.bannerSize, .colour = kBannerRed});
  engine::GameObject& particle = addMarker(gate, "Explosion", def.particle);
  particle.addComponent<engine::ParticleSystem>().setRateOverTime(200.0f);
  // The effect is ready but stays unseen until its object is switched on.
  particle.setActive(false);
  // Handed over after the loop, when the list holds all the parts.
  explosion.partsToExplode = refs.parts;
  explosion.partsToDeactive.emplace_back(&banner);
  explosion.particle = &particle;
  refs.explosion = &explosion;
  refs.banner = &banner;
  refs.particle = &particle;
  return refs;
}

}  // namespace game::content
