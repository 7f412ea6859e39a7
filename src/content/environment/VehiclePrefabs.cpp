#include "content/environment/VehiclePrefabs.h"

#include "content/DogKinds.h"
#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"
#include "content/builders/Prefabs.h"
#include "content/environment/VehicleCabin.h"
#include "mission/Goods2.h"
#include "mission/GoodsCopntroller.h"
#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/physics/box_collider.h"

namespace game::content {
namespace {

// Where the dog rides: on the load bed behind the cab.
constexpr glm::vec3 kDogSeat{0.0f, 1.3f, -1.2f};

void addCargoCopy(engine::GameObject& dog) { dog.addComponent<Goods2>(); }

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
  // rest of the car; the car's own box stays off.
  root.getComponent<engine::BoxCollider>()->setEnabled(false);
  engine::GameObject& body = addChild(root, "Body");
  body.setTag("PlayerCollider");
  body.addComponent<engine::BoxCollider>(def.build.bodySize, def.build.bodyCenter);
}

void build(engine::GameObject& root, const VehicleDef& def) {
  root.setTag("Player");
  engine::vehicle::CarController& car = engine::vehicle::buildCar(root, def.build);
  car.maxSpeed = def.maxSpeed;
  car.drivetrain.maxTorque = def.maxTorque;
  car.engineSoundOn = &root.addComponent<engine::AudioSource>(engine::AudioClip{"engine-on"});
  car.engineSoundOff = &root.addComponent<engine::AudioSource>(engine::AudioClip{"engine-off"});
  buildBody(root, def);
  buildCargo(root, def);
  addCabin(root);
}

}  // namespace

void check(const VehicleDef& def) {
  DefCheck check("VehicleDef");
  check.above("maxSpeed", def.maxSpeed, 0.0f);
  check.above("maxTorque", def.maxTorque, 0.0f);
  check.above("cargoHoldSeconds", def.cargoHoldSeconds, 0.0f);
  check.positive("build.bodySize", def.build.bodySize);
  check.above("build.mass", def.build.mass, 0.0f);
}

engine::Prefab vehiclePrefab(std::string name, const VehicleDef& def) {
  return makePrefab(std::move(name), def, build);
}

std::vector<engine::Prefab> vehiclePrefabs(const Catalogue& catalogue) {
  std::vector<engine::Prefab> prefabs;
  for (const PlayerCar& vehicle : catalogue.vehicles) {
    // Quicker vehicles pull harder: the catalogue's acceleration bar scales the engine.
    VehicleDef def{.maxSpeed = vehicle.Speed, .maxTorque = 300.0f + 10.0f * vehicle.Acceleration};
    prefabs.push_back(vehiclePrefab("Vehicle" + std::to_string(vehicle.ID), def));
  }
  return prefabs;
}

}  // namespace game::content
