#include "content/world/Ramps.h"

#include <cmath>
#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/world/FixedCamera.h"
#include "content/world/Models.h"
#include "platform/media/camera.h"
#include "platform/physics/box_collider.h"

namespace game::content {
namespace {

constexpr glm::vec4 kDeckBrown{0.5f, 0.35f, 0.2f, 1.0f};

// The deck's foot edge on the ground at the origin, its top rising along +Z.
engine::GameObject& addDeck(engine::GameObject& set, const RampDef& def) {
  float rise = glm::radians(def.pitch);
  float half = def.deckSize.z * 0.5f;
  Pose pose{
      .position = {0.0f, std::sin(rise) * half - def.deckSize.y * 0.5f, std::cos(rise) * half},
      .euler = {-def.pitch, 0.0f, 0.0f}};
  engine::GameObject& deck = addMarker(set, "Deck", pose);
  deck.addComponent<engine::BoxCollider>(def.deckSize);
  addModel(deck, "Model", {.size = def.deckSize, .colour = kDeckBrown});
  return deck;
}

}  // namespace

void check(const RampDef& def) {
  DefCheck check("RampDef");
  check.positive("deckSize", def.deckSize);
  check.range("pitch", def.pitch, 0.0f, 45.0f);
  content::check(def.trigger);
  check.pose("camera", def.camera);
  check.finite("damping", def.damping);
  check.above("damping", def.damping, 0.0f);
}

RampRefs addRamp(engine::GameObject& parent, std::string name, const Pose& pose,
                 const RampDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  engine::GameObject& deck = addDeck(set, def);
  engine::GameObject& camera = addMarker(set, "RampCamera", def.camera);
  // Over the vehicle camera and the interior view for as long as the ramp shows it.
  camera.addComponent<engine::Camera>().setDepth(kFixedCameraDepth);
  auto& look = camera.addComponent<SmoothLookAt>();
  look.damping = def.damping;
  look.smooth = def.smooth;
  auto& ramp = set.addComponent<RampController>();
  ramp.camera = &camera;
  ramp.smooth = &look;
  camera.setActive(false);  // off until a vehicle reaches the ramp
  auto& trigger = addTrigger(set, "Trigger", def.trigger).gameObject().addComponent<RampTrigger>();
  trigger.ramp = &ramp;
  return {&ramp, &trigger, &camera, &deck};
}

}  // namespace game::content
