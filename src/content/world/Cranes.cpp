/*
 * Builds two kinds of crane cut-scene set, one played by an animation clip and one whose arm and
 * turntable work towards target poses. Both add functions check the definition and the links, then
 * build the crane, its crate or crates, the display cars and the cameras under one root, and fill
 * the fields of the component on that root. The cars and cameras start switched off. The skip
 * button from the links is bound to a method of the same component.
 */
#include "content/world/Cranes.h"

#include <string>

#include "content/builders/Bindings.h"
#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/world/Models.h"
#include "content/world/Placement.h"
#include "platform/media/animation.h"
#include "platform/media/camera.h"
#include "platform/physics/box_collider.h"

namespace game::content {
namespace {

constexpr int kDogKinds = 7;  // GOODS_TYPES, 0 to 6
constexpr glm::vec4 kCraneYellow{0.95f, 0.75f, 0.1f, 1.0f};
constexpr glm::vec4 kCrateWood{0.6f, 0.45f, 0.25f, 1.0f};
constexpr glm::vec3 kCrateSize{1.2f, 1.0f, 1.6f};

// Must run before building, because the add functions dereference the skip button and objectsOf
// dereferences each HUD button. The HUD list may be empty, but a button listed in it must be set.
void checkLinks(const engine::GameObject& parent, const char* method, const CraneLinks& links) {
  DefCheck check("Cranes", method, &parent);
  if (!links.skipButton) check.fail("links.skipButton", "is not set");
  if (!links.vehicleCamera) check.fail("links.vehicleCamera", "is not set");
  if (links.displayCars.empty()) check.fail("links.displayCars", "is empty");
  for (std::size_t i = 0; i < links.hudButtons.size(); ++i) {
    if (!links.hudButtons[i])
      check.fail("links.hudButtons[" + std::to_string(i) + "]", "is not set");
  }
}

void checkPoses(const DefCheck& check, const Pose& displayCar, const std::array<Pose, 3>& cameras) {
  check.pose("displayCar", displayCar);
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    check.pose("cameras[" + std::to_string(i) + "]", cameras[i]);
  }
}

std::vector<engine::Ref<engine::GameObject>> addCameras(engine::GameObject& crane,
                                                        const std::array<Pose, 3>& poses) {
  std::vector<engine::Ref<engine::GameObject>> cameras;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    engine::GameObject& camera = addMarker(crane, "CraneCamera" + std::to_string(i), poses[i]);
    camera.addComponent<engine::Camera>().setDepth(1.0f);
    camera.setActive(false);
    cameras.emplace_back(&camera);
  }
  return cameras;
}

// The cars all share one pose and start switched off. Their order must stay that of
// links.displayCars, which goes by vehicle number - 1: vehicle 3 is at index 2 and is named
// DisplayCar2.
std::vector<engine::Ref<engine::GameObject>> addDisplayCars(engine::GameObject& crane,
                                                            const CraneLinks& links,
                                                            const Pose& pose) {
  std::vector<engine::Ref<engine::GameObject>> cars;
  for (std::size_t i = 0; i < links.displayCars.size(); ++i) {
    engine::GameObject& car =
        placePrefab(crane, "DisplayCar" + std::to_string(i), links.displayCars[i], pose);
    car.setActive(false);
    cars.emplace_back(&car);
  }
  return cars;
}

std::vector<engine::Ref<engine::GameObject>> objectsOf(
    const std::vector<engine::Ref<engine::Button>>& buttons) {
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (const auto& button : buttons) objects.emplace_back(&button->gameObject());
  return objects;
}

engine::GameObject& addCrate(engine::GameObject& parent, std::string name, const Pose& pose) {
  engine::GameObject& crate = addMarker(parent, std::move(name), pose);
  crate.addComponent<engine::BoxCollider>(kCrateSize);
  addModel(crate, "Model", {.size = kCrateSize, .colour = kCrateWood});
  return crate;
}

// The dog in the crate, one look per kind; the level's kind is shown.
std::vector<engine::Ref<engine::GameObject>> addKinds(engine::GameObject& crate) {
  std::vector<engine::Ref<engine::GameObject>> kinds;
  for (int kind = 0; kind < kDogKinds; ++kind) {
    engine::GameObject& look = addChild(crate, "Kind" + std::to_string(kind));
    addModel(look, "Model", {.size = {0.4f, 0.5f, 0.8f}, .pose = {.position = {0, 0.8f, 0}}});
    look.setActive(false);
    kinds.emplace_back(&look);
  }
  return kinds;
}

engine::GameObject& addBoom(engine::GameObject& parent, std::string name, const Pose& pose) {
  engine::GameObject& boom = addMarker(parent, std::move(name), pose);
  // The model is moved 4 units along z, half its length of 8, so that the boom turns about its end
  // rather than its middle.
  addModel(boom, "Model",
           {.size = {0.5f, 0.5f, 8.0f},
            .colour = kCraneYellow,
            .pose = {.position = {0.0f, 0.0f, 4.0f}}});
  return boom;
}

// The clip's key frames: the two the crane answers by name, and the swing between them.
engine::AnimationClip loadClip(const ClipCraneDef& def, engine::Transform& upper,
                               engine::Transform& arm) {
  // The swing runs later, when the clip plays, so it holds Refs that it can test, and its own
  // copies of the yaw and lift rather than a reference to def.
  engine::Ref<engine::Transform> upperPart = &upper;
  engine::Ref<engine::Transform> craneArm = &arm;
  auto swing = [upperPart, craneArm, yaw = def.swingYaw, lift = def.lift] {
    if (!upperPart || !craneArm) return;
    upperPart->setLocalRotation(engine::fromEuler({0.0f, yaw, 0.0f}));
    // The turn above is set outright, but the lift is added to the current position. A second run
    // without putting the arm back would raise it again: with the defaults from y 8 to 10, then to
    // 12.
    craneArm->setLocalPosition(craneArm->localPosition() + glm::vec3(0.0f, lift, 0.0f));
  };
  return {"Load",
          def.releaseAt,
          false,
          {{def.pickUpAt, {}, "SetGoodsParent"},
           {def.swingAt, swing},
           {def.releaseAt, {}, "SetGoodsParentBack"}}};
}

// Marks where a part rests by copying its position and rotation, so the part must already be in
// its starting pose. The marker hangs from the crane and not from the part's own parent: ArmRest
// stays put while the upper part turns, yet moves with the crane as a whole.
engine::Transform& addRest(engine::GameObject& crane, std::string name,
                           const engine::Transform& part) {
  engine::GameObject& rest = addChild(crane, std::move(name));
  rest.transform().setPositionAndRotation(part.position(), part.rotation());
  return rest.transform();
}

}  // namespace

void check(const ClipCraneDef& def) {
  DefCheck check("ClipCraneDef");
  check.finite("pickUpAt", def.pickUpAt);
  check.above("pickUpAt", def.pickUpAt, 0.0f);
  check.finite("swingAt", def.swingAt);
  // Each time must be above the one before, as 0, 1, 2 and 3.5 are with the defaults; equal times
  // are refused too.
  check.above("swingAt", def.swingAt, def.pickUpAt);
  check.finite("releaseAt", def.releaseAt);
  check.above("releaseAt", def.releaseAt, def.swingAt);
  check.finite("swingYaw", def.swingYaw);
  check.finite("lift", def.lift);
  check.pose("arm", def.arm);
  check.pose("crate", def.crate);
  checkPoses(check, def.displayCar, def.cameras);
}

ClipCraneRefs addClipCrane(engine::GameObject& parent, std::string name, const Pose& pose,
                           const ClipCraneDef& def, const CraneLinks& links) {
  check(def);
  checkLinks(parent, "addClipCrane", links);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& root = addMarker(parent, std::move(name), pose);
  auto& crane = root.addComponent<CraneAnimation>();
  engine::GameObject& upper = addChild(root, "Upper");
  engine::GameObject& arm = addBoom(upper, "Arm", def.arm);
  crane.upperPart = &upper.transform();
  crane.craneArm = &arm.transform();
  crane.resetUpperPart = &addRest(root, "UpperRest", upper.transform());
  crane.resetCraneArm = &addRest(root, "ArmRest", arm.transform());
  engine::GameObject& crate = addCrate(root, "Crate", def.crate);
  // goods is the crate itself; Goods, which differs only in its capital, lists the dog looks
  // inside it.
  crane.goods = &crate;
  crane.Goods = addKinds(crate);
  crane.Playercars = addDisplayCars(root, links, def.displayCar);
  crane.Camera = addCameras(root, def.cameras);
  crane.SkipButton = &links.skipButton->gameObject();
  crane.VehicleCamera = links.vehicleCamera;
  crane.Buttons = objectsOf(links.hudButtons);
  root.addComponent<engine::Animation>().addClip(loadClip(def, upper.transform(), arm.transform()));
  links.skipButton->addListener(call(crane, &CraneAnimation::StartGame));
  return {&crane, &crate};
}

void check(const WorkingCraneDef& def) {
  DefCheck check("WorkingCraneDef");
  check.finite("speed", def.speed);
  check.above("speed", def.speed, 0.0f);
  const std::pair<const char*, const Pose*> poses[] = {
      {"arm", &def.arm}, {"T1", &def.T1}, {"T2", &def.T2},        {"T3", &def.T3},
      {"T4", &def.T4},   {"T5", &def.T5}, {"crates", &def.crates}};
  for (const auto& [field, pose] : poses) check.pose(field, *pose);
  checkPoses(check, def.displayCar, def.cameras);
}

WorkingCraneRefs addWorkingCrane(engine::GameObject& parent, std::string name, const Pose& pose,
                                 const WorkingCraneDef& def, const CraneLinks& links) {
  check(def);
  checkLinks(parent, "addWorkingCrane", links);
  engine::Engine::BuildScope scope(engine::Engine::require());
  engine::GameObject& root = addMarker(parent, std::move(name), pose);
  // The owner sits on the root and the work on a child, so the owner stays active while the crane
  // below it is switched off.
  auto& owner = root.addComponent<CraneWorking>();
  engine::GameObject& craneObject = addChild(root, "Crane");
  auto& work = craneObject.addComponent<Cranework>();
  engine::GameObject& turntable = addChild(craneObject, "Turntable");
  addModel(turntable, "Model",
           {.mesh = "cylinder",
            .size = {2.0f, 3.0f, 2.0f},
            .colour = kCraneYellow,
            .pose = {.position = {0.0f, 1.5f, 0.0f}}});
  work.UperRotator = &turntable;
  work.Cranearm = &addBoom(turntable, "Arm", def.arm);
  // T1, T2 and T4 hang from the turntable and turn with it, as the arm does. T3 and T5 are what
  // the turntable itself swings to, so they hang from the crane object: under the turntable they
  // would turn away as it turned.
  work.T1 = &addMarker(turntable, "T1", def.T1).transform();
  work.T2 = &addMarker(turntable, "T2", def.T2).transform();
  work.T3 = &addMarker(craneObject, "T3", def.T3).transform();
  work.T4 = &addMarker(turntable, "T4", def.T4).transform();
  work.T5 = &addMarker(craneObject, "T5", def.T5).transform();
  work.speed = def.speed;
  craneObject.setActive(false);  // the cut-scene switches it on
  engine::GameObject& crates = addChild(root, "Crates");
  // The crates share one place and start switched off. They are added in kind order, so kind 4 is
  // the child Crate4.
  for (int kind = 0; kind < kDogKinds; ++kind) {
    addCrate(crates, "Crate" + std::to_string(kind), def.crates).setActive(false);
  }
  // Hung from the root and not from the crane object, so it can be shown while the working crane
  // is off. The turntable is given no offset, so def.arm puts this boom where the working arm is
  // before any turn.
  engine::GameObject& dummy = addBoom(root, "DummyCrane", def.arm);
  dummy.setActive(false);
  owner.Playercars = addDisplayCars(root, links, def.displayCar);
  owner.Goods = &crates;
  owner.Crane = &craneObject;
  owner.SkipButton = &links.skipButton->gameObject();
  owner.DummyCrane = &dummy;
  owner.VehicleCamera = links.vehicleCamera;
  owner.Camera = addCameras(root, def.cameras);
  owner.Deative = links.hudButtons;
  links.skipButton->addListener(call(owner, &CraneWorking::GameStarts));
  return {&owner, &work, &crates};
}

}  // namespace game::content
