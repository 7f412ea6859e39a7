/*
 * Builds a cut-in as a small set: an inactive fixed camera with a click sound, an optional flash
 * light, and a trigger volume whose CameraTriger receives references to them. addCutIn checks the
 * def first, then settles which overlay to use, then builds the set and wires the trigger last,
 * once the objects it points at exist. Cut-ins without an image of their own share one overlay,
 * which lives on the HUD and not in the set.
 */
#include "content/world/CutIns.h"

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/builders/Widgets.h"
#include "content/world/FixedCamera.h"
#include "platform/media/audio_source.h"
#include "platform/media/light.h"

namespace game::content {
namespace {

constexpr const char* kHudPath = "Canvas/Hud";

// The overlay all cut-ins flash: found on the HUD, or made there by the first cut-in.
engine::GameObject& hudFlash(engine::GameObject& parent) {
  engine::Scene& scene = parent.scene();
  if (engine::GameObject* flash = scene.find(kCutInFlashPath)) return *flash;
  engine::GameObject* hud = scene.find(kHudPath);
  if (!hud) {
    DefCheck("CutIns", "addCutIn", &parent)
        .fail("image", "is not set, and there is no Canvas/Hud to put the flash on");
  }
  // The name and parent must add up to kCutInFlashPath, or the lookup above would miss this object
  // and the next cut-in would make another.
  engine::GameObject& flash = addImage(*hud, "CutInFlash", kFullCanvas, "flash").gameObject();
  flash.setActive(false);
  return flash;
}

engine::GameObject& addCutInCamera(engine::GameObject& set, const CutInDef& def) {
  engine::GameObject& camera = addFixedCamera(set, "CutInCamera", def.camera);
  // The shutter's click: the cut-in enables the source at the flash, which plays it.
  camera.addComponent<engine::AudioSource>(engine::AudioClip{"camera-flash", 0.3f})
      .setEnabled(false);
  return camera;
}

engine::GameObject& addFlashLight(engine::GameObject& set, const CutInDef& def) {
  // At the camera, as a photographer's flash is.
  engine::GameObject& light = addMarker(set, "FlashLight", def.camera);
  light.addComponent<engine::Light>(0.0f);
  light.setActive(false);
  return light;
}

}  // namespace

void check(const CutInDef& def) {
  DefCheck check("CutInDef");
  // Qualified because the local variable check hides the functions of that name.
  content::check(def.trigger);
  check.pose("camera", def.camera);
}

CutInRefs addCutIn(engine::GameObject& parent, std::string name, const Pose& pose,
                   const CutInDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  // Settled before the set is added, so a missing HUD is reported before any of the cut-in's own
  // objects exist.
  engine::GameObject* image = def.light && !def.image ? &hudFlash(parent) : def.image;
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  CutInRefs refs;
  refs.camera = &addCutInCamera(set, def);
  // Without light both refs stay null, even when def.image is set.
  if (def.light) {
    refs.light = &addFlashLight(set, def);
    refs.image = image;
  }
  auto& trigger = addTrigger(set, "Trigger", def.trigger).gameObject().addComponent<CameraTriger>();
  trigger.Camera = refs.camera;
  trigger.PointLight = refs.light;
  trigger.image = refs.image;
  refs.trigger = &trigger;
  return refs;
}

}  // namespace game::content
