#include "content/environment/VehiclePrefabs.h"

#include <algorithm>

#include "content/DogKinds.h"
#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/builders/Prefabs.h"
#include "content/environment/VehicleCabin.h"
#include "content/world/Models.h"
#include "mission/BodyHitRelay.h"
#include "mission/CargoHitRelay.h"
#include "mission/Goods2.h"
#include "mission/GoodsCollision.h"
#include "mission/GoodsCopntroller.h"
#include "mission/OverturnWatch.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/box_collider.h"

namespace game::content {
namespace {

// Where the dog rides: on the load bed behind the cab.
constexpr glm::vec3 kDogSeat{0.0f, 1.3f, -1.2f};
// The dog's shape: it sits up over the bed's edge, where a rock, a branch or the ground
// of a rollover finds it.
constexpr glm::vec3 kDogSize{0.45f, 0.5f, 0.9f};
constexpr glm::vec3 kDogCentre{0.0f, 0.05f, 0.0f};
// The car's own box, tagged "Player", sits this far inside the body on every side, so
// the body collider is what the world meets first.
constexpr float kInnerBoxInset = 0.05f;

// A cargo piece: part of the vehicle's body, so it rides along, and every knock it takes
// is a cargo-loss report. The same for the shown dogs and the rebuilt copies.
void addCargoCopy(engine::GameObject& dog) {
  dog.setTag("Goods");
  dog.addComponent<Goods2>();
  dog.addComponent<engine::BoxCollider>(kDogSize, kDogCentre);
  dog.addComponent<GoodsCollision>();
  dog.addComponent<CargoHitRelay>();
  addDogModel(dog, "Model", {.size = kDogSize, .coat = dogCoat(dog.name())});
}

void buildCargo(engine::GameObject& root, const VehicleDef& def) {
  engine::GameObject& holder = addChild(root, "CargoHolder");
  engine::GameObject& cargo = addChild(holder, "Cargo");
  auto& goods = cargo.addComponent<GoodsCopntroller>();
  goods.timevalue = def.cargoHoldSeconds;
  for (std::string_view kind : kDogKindNames) {
    engine::GameObject& dog = addMarker(cargo, std::string(kind), {.position = kDogSeat});
    addCargoCopy(dog);
    dog.setActive(false);
    goods.GoodsItemList.emplace_back(&dog);
    goods.Goodsitemextra.emplace_back(std::string(kind), addCargoCopy);
  }
}

void buildBody(engine::GameObject& root, const VehicleDef& def) {
  // The body collider lives on its own tagged object, so triggers can tell it from the
  // vehicle itself: the car's own box on the root, tagged "Player", is what the volumes
  // that wait for the vehicle see, and a vehicle switch takes the whole vehicle away.
  auto& inner = *root.getComponent<engine::BoxCollider>();
  inner.setSize(glm::max(def.build.bodySize - glm::vec3(2.0f * kInnerBoxInset), glm::vec3(0.01f)));
  engine::GameObject& body = addChild(root, "Body");
  body.setTag("PlayerCollider");
  body.addComponent<engine::BoxCollider>(def.build.bodySize, def.build.bodyCenter);
  body.addComponent<BodyHitRelay>();
}

void build(engine::GameObject& root, const VehicleDef& def) {
  root.setTag("Player");
  engine::vehicle::CarController& car = engine::vehicle::buildCar(root, def.build);
  car.maxSpeed = def.maxSpeed;
  car.drivetrain.maxTorque = def.maxTorque;
  car.maxSteerAngle = def.maxSteerAngle;
  car.brakeTorque = def.brakeTorque;
  car.nitroForce = def.nitroForce;
  car.engineSoundOn = &root.addComponent<engine::AudioSource>(engine::AudioClip{"engine-on"});
  car.engineSoundOff = &root.addComponent<engine::AudioSource>(engine::AudioClip{"engine-off"});
  buildBody(root, def);
  buildCargo(root, def);
  addCabin(root);
  addWheelEffects(root, def.wheelEffects);
  root.addComponent<OverturnWatch>();
}

}  // namespace

void check(const VehicleDef& def) {
  DefCheck check("VehicleDef");
  check.above("maxSpeed", def.maxSpeed, 0.0f);
  check.above("maxTorque", def.maxTorque, 0.0f);
  check.above("maxSteerAngle", def.maxSteerAngle, 0.0f);
  check.above("brakeTorque", def.brakeTorque, 0.0f);
  check.above("nitroForce", def.nitroForce, 0.0f);
  check.above("cargoHoldSeconds", def.cargoHoldSeconds, 0.0f);
  check.positive("build.bodySize", def.build.bodySize);
  check.above("build.mass", def.build.mass, 0.0f);
  game::content::check(def.wheelEffects);
}

engine::Prefab vehiclePrefab(std::string name, const VehicleDef& def) {
  return makePrefab(std::move(name), def, build);
}

VehicleDef handlingOf(const PlayerCar& vehicle) {
  // Scaled so that a vehicle of middling figures (control 50, nitro 40) drives as the
  // package's defaults do; every figure the garage raises makes the vehicle better at it.
  return VehicleDef{.maxSpeed = vehicle.Speed,
                    .maxTorque = 300.0f + 10.0f * vehicle.Acceleration,
                    .maxSteerAngle = 25.0f + 0.2f * vehicle.Control,
                    .brakeTorque = 2000.0f + 20.0f * vehicle.Control,
                    .nitroForce = 150.0f * std::max(vehicle.N2O, 1.0f)};
}

std::vector<engine::Prefab> vehiclePrefabs(const Catalogue& catalogue) {
  std::vector<engine::Prefab> prefabs;
  for (const PlayerCar& vehicle : catalogue.vehicles) {
    prefabs.push_back(vehiclePrefab("Vehicle" + std::to_string(vehicle.ID), handlingOf(vehicle)));
  }
  return prefabs;
}

}  // namespace game::content
