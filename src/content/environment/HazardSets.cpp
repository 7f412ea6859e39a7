/*
 * Turns water, landslide and ramp entries into objects numbered from 1 and stood on the ground,
 * and adds the finish gate of a lap mission. An entry's values are optional, so each starts from a
 * default Def and replaces just what the entry gives.
 */
#include "content/environment/HazardSets.h"

#include <string>

#include "content/builders/Widgets.h"
#include "content/world/FinishGate.h"
#include "content/world/Hazards.h"
#include "content/world/Ramps.h"

namespace game::content {
namespace {

constexpr const char* kLandslideMessage = "LandslideMessage";

// The HUD's landslide message, hidden until a slide shows it.
engine::GameObject& landslideMessage(const SetContext& context) {
  engine::GameObject& hud = *context.hud;
  // Looks before making, so several landslides share one message: the first creates it and the
  // rest find it by name.
  if (engine::Transform* found = hud.transform().find(kLandslideMessage)) {
    return found->gameObject();
  }
  engine::GameObject& message =
      addText(hud, kLandslideMessage, {340, 120, 600, 60}, "Landslide! Wait for the rocks.")
          .gameObject();
  message.setActive(false);
  return message;
}

// Each field falls back on itself: an entry that gives nothing but messageSeconds of 6 sets
// Deactivestatement to 6 and keeps the other defaults.
LandslideDef landslideOf(const LandslideSet& set) {
  LandslideDef def;
  def.CameraShow = set.camera.value_or(def.CameraShow);
  def.statementshow = set.message.value_or(def.statementshow);
  def.Deactivestatement = set.messageSeconds.value_or(def.Deactivestatement);
  def.Activecamera = set.cameraSeconds.value_or(def.Activecamera);
  return def;
}

RampDef rampOf(const RampSet& set) {
  RampDef def;
  def.pitch = set.pitch.value_or(def.pitch);
  def.camera = set.camera.value_or(def.camera);
  return def;
}

}  // namespace

void buildHazards(engine::GameObject& parent, const WorldSets& sets, const SetContext& context) {
  for (std::size_t i = 0; i < sets.water.size(); ++i) {
    WaterDef def;
    def.size = sets.water[i].size.value_or(def.size);
    addWater(parent, "Water" + std::to_string(i + 1),
             placeOnGround(context.ground, sets.water[i].pose), def);
  }
  for (std::size_t i = 0; i < sets.landslides.size(); ++i) {
    // Resolved first, because the default of statementshow also decides whether a message is
    // wanted. Slides that show none get null and do not cause the message to be made.
    const LandslideDef def = landslideOf(sets.landslides[i]);
    addLandslide(parent, "Landslide" + std::to_string(i + 1),
                 placeOnGround(context.ground, sets.landslides[i].pose), def,
                 def.statementshow ? &landslideMessage(context) : nullptr);
  }
  for (std::size_t i = 0; i < sets.ramps.size(); ++i) {
    addRamp(parent, "Ramp" + std::to_string(i + 1),
            placeOnGround(context.ground, sets.ramps[i].pose), rampOf(sets.ramps[i]));
  }
}

void buildFinishGate(engine::GameObject& level, const Volume& line, const SetContext& context) {
  // The line's pose is all that is used; its size has no effect on the gate.
  addFinishGate(level, "FinishGate", placeOnGround(context.ground, line.pose));
}

}  // namespace game::content
