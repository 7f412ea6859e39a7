/*
 * Builds two road hazards, water and a landslide, each around a trigger volume that carries the
 * script. Water is one volume with a thin visible sheet on top. A landslide is a set of rocks, a
 * block and an inactive fixed camera, which are made first and then handed to the Landslider on
 * the trigger together with the def's timings and flags.
 */
#include "content/world/Hazards.h"

#include <string>

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/world/FixedCamera.h"
#include "content/world/Models.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"

namespace game::content {
namespace {

constexpr glm::vec4 kWaterBlue{0.1f, 0.3f, 0.7f, 0.6f};
constexpr glm::vec4 kRockGrey{0.45f, 0.42f, 0.4f, 1.0f};

// The rocks sit under one parent, which is what the slide receives. The model's size is a
// diameter, hence twice the radius: 1.2 gives a sphere 2.4 across that matches its collider. An
// empty list gives a parent without children.
engine::GameObject& addRocks(engine::GameObject& set, const LandslideDef& def) {
  engine::GameObject& rocks = addChild(set, "Rocks");
  for (std::size_t i = 0; i < def.rocks.size(); ++i) {
    // Still scenery until the slide gives each its body.
    engine::GameObject& rock =
        addMarker(rocks, "Rock" + std::to_string(i), {.position = def.rocks[i]});
    rock.addComponent<engine::SphereCollider>(def.rockRadius);
    addModel(rock, "Model",
             {.mesh = "sphere", .size = glm::vec3(2.0f * def.rockRadius), .colour = kRockGrey});
  }
  return rocks;
}

// Solid as soon as it is built, with the collider as large as the model; the object is left active
// here.
engine::GameObject& addBlock(engine::GameObject& set, const LandslideDef& def) {
  engine::GameObject& block = addMarker(set, "Block", def.block);
  block.addComponent<engine::BoxCollider>(def.blockSize);
  addModel(block, "Model", {.size = def.blockSize, .colour = kRockGrey});
  return block;
}

}  // namespace

void check(const WaterDef& def) { DefCheck("WaterDef").positive("size", def.size); }

WaterScripts& addWater(engine::GameObject& parent, std::string name, const Pose& pose,
                       const WaterDef& def) {
  check(def);
  engine::Engine::BuildScope scope(engine::Engine::require());
  // The volume is shifted down by half its height, so the pose marks the surface and not the
  // middle: a height of 3 gives a centre at -1.5 and a volume from -3 to 0.
  TriggerDef volume{.size = def.size, .center = {0.0f, -def.size.y * 0.5f, 0.0f}, .pose = pose};
  engine::GameObject& water = addTrigger(parent, std::move(name), volume).gameObject();
  // The sheet is centred on the surface, so half of its 0.05 thickness stands above the volume.
  addModel(water, "Surface", {.size = {def.size.x, 0.05f, def.size.z}, .colour = kWaterBlue});
  return water.addComponent<WaterScripts>();
}

void check(const LandslideDef& def) {
  DefCheck check("LandslideDef");
  // The trigger has its own rules; the qualified name is needed because the local check hides the
  // function.
  content::check(def.trigger);
  check.range("Deactivestatement", def.Deactivestatement, 0.0f, 3600.0f);
  check.range("Activecamera", def.Activecamera, 0.0f, 3600.0f);
  check.range("Drag", def.Drag, 0.0f, 1e6f);
  // Only finite, with no bound on the sign, since the usual value is negative: it is a vertical
  // gravity that pulls down.
  check.finite("RocksSpeed", def.RocksSpeed);
  for (std::size_t i = 0; i < def.rocks.size(); ++i) {
    check.finite("rocks[" + std::to_string(i) + "]", def.rocks[i]);
  }
  check.finite("rockRadius", def.rockRadius);
  check.above("rockRadius", def.rockRadius, 0.0f);
  check.positive("blockSize", def.blockSize);
  check.pose("block", def.block);
  check.pose("camera", def.camera);
}

LandslideRefs addLandslide(engine::GameObject& parent, std::string name, const Pose& pose,
                           const LandslideDef& def, engine::GameObject* statement) {
  check(def);
  // Tested before the set is added, so a refusal leaves no half-built landslide. Without
  // statementshow a null statement is accepted and passed on as it is.
  if (def.statementshow && !statement) {
    DefCheck("Hazards", "addLandslide", &parent)
        .fail("statement", "is not set, and statementshow is");
  }
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& set = addMarker(parent, std::move(name), pose);
  LandslideRefs refs;
  refs.rocks = &addRocks(set, def);
  refs.block = &addBlock(set, def);
  // The slide shakes the scene's fixed cameras; this one shows it while it looks on.
  refs.camera = &addFixedCamera(set, "LandslideCamera", def.camera);
  auto& slide = addTrigger(set, "Trigger", def.trigger).gameObject().addComponent<Landslider>();
  slide.statement = statement;
  slide.Deactivestatement = def.Deactivestatement;
  // The slide gets references to objects built above, so they have to exist by now. The camera is
  // made and passed even when CameraShow is false; the flag itself goes to the slide.
  slide.LandsliderBlock = refs.block;
  slide.statementshow = def.statementshow;
  slide.CameraShow = def.CameraShow;
  slide.Drag = def.Drag;
  slide.Camera = refs.camera;
  slide.Activecamera = def.Activecamera;
  slide.RocksSpeed = def.RocksSpeed;
  slide.Rockes = refs.rocks;
  refs.slide = &slide;
  return refs;
}

}  // namespace game::content
