// The looks of the world's objects: each model is its parts, drawn only (no collider),
// and a definition that cannot be built is refused before anything is made.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/DogKinds.h"
#include "content/world/Models.h"
#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/physics/collider.h"
#include "platform/testkit/world.h"

using namespace game::content;
using engine::GameObject;

namespace {

int renderersUnder(const GameObject& root) {
  return static_cast<int>(root.getComponentsInChildren<engine::MeshRenderer>().size());
}

// The models share one holder, so the collider check at the end covers them together. It has to
// stay after the last model is added.
TEST(WorldModelsTest, EachModelIsItsPartsAndNothingThatCollides) {
  engine::testkit::World world;
  engine::Engine::BuildScope scope(world.engine());
  GameObject& holder = world.scene().createObject("Holder");

  const std::vector<engine::MeshRenderer*> rolling = addVehicleModel(holder, "Truck", {});
  const std::vector<engine::MeshRenderer*> parked =
      addVehicleModel(holder, "Parked", {.fixedWheels = true});
  // Body, cabin, windows, two bed sides, two lamps, two bumpers; a parked one its wheels.
  EXPECT_EQ(rolling.size(), 9u);
  // The nine parts of a rolling vehicle plus four fixed wheels make 13.
  EXPECT_EQ(parked.size(), 13u);
  // Counted again in the scene, so a renderer that the builder made but left out of its returned
  // list would show up as a difference.
  EXPECT_EQ(renderersUnder(*world.find("Holder/Truck")), 9);
  EXPECT_EQ(world.find("Holder/Parked/WheelFL")->getComponent<engine::MeshRenderer>()->mesh(),
            "tyre");
  // The lamps glow; the body wears the vehicle's colour.
  const glm::vec4 red{1, 0, 0, 1};
  addVehicleModel(holder, "Red", {.colour = red});
  EXPECT_EQ(world.find("Holder/Red/LampLeft")
                ->getComponent<engine::MeshRenderer>()
                ->material()
                .mainTexture,
            "glow");
  EXPECT_EQ(world.find("Holder/Red/Body")->getComponent<engine::MeshRenderer>()->material().colour,
            red);

  GameObject& dog = addDogModel(holder, "Dog", {.coat = dogCoat(kDogKindNames[3])});
  EXPECT_EQ(renderersUnder(dog), 11);  // body, head, snout, nose, two ears, four legs, tail
  EXPECT_EQ(world.find("Holder/Dog/Body")->getComponent<engine::MeshRenderer>()->material().colour,
            dogCoat(kDogKindNames[3]));
  // The name "Wolf" gets the first kind's coat. The next check shows that two kinds do differ; if
  // coats were the same throughout, this equality would prove nothing.
  EXPECT_EQ(dogCoat("Wolf"), dogCoat(kDogKindNames[0]));
  EXPECT_NE(dogCoat(kDogKindNames[1]), dogCoat(kDogKindNames[0]));

  GameObject& arch = addArchModel(holder, "Arch", {.width = 10, .height = 4});
  EXPECT_EQ(renderersUnder(arch), 5);
  // Posts stand at half the width from the middle: 10 / 2 = 5. The beam checked next sits at the
  // full height, 4.
  EXPECT_NEAR(world.find("Holder/Arch/PostRight")->transform().localPosition().x, 5.0f, 1e-5f);
  EXPECT_NEAR(world.find("Holder/Arch/Beam")->transform().localPosition().y, 4.0f, 1e-5f);

  EXPECT_TRUE(holder.getComponentsInChildren<engine::Collider>().empty());
}

// Runs the refused calls on one shared holder. Its child count stays zero only if none of them
// left a part behind, including one whose bad field is read late.
TEST(WorldModelsTest, ADefinitionThatCannotBeBuiltIsRefusedBeforeAnythingIsMade) {
  engine::testkit::World world;
  engine::Engine::BuildScope scope(world.engine());
  GameObject& holder = world.scene().createObject("Holder");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each entry spoils one field and leaves the rest valid or at their defaults, so a throw points
  // to that field's check. The values cover zero, negative, NaN and an empty mesh name.
  const std::function<void()> refused[] = {
      [&] {
        addVehicleModel(holder, "A", {.shape = {.bodySize = {0, 1, 1}}});
      },
      [&] { addVehicleModel(holder, "B", {.shape = {.wheelRadius = 0}}); },
      [&] {
        // Only the middle component is negative, so a check of the first component alone would
        // miss it.
        addDogModel(holder, "C", {.size = {0.4f, -1, 0.9f}});
      },
      [&] { addArchModel(holder, "D", {.width = nan}); },
      [&] { addArchModel(holder, "E", {.height = 0}); },
      [&] { addModel(holder, "F", {.mesh = ""}); },
  };
  for (const auto& build : refused) EXPECT_THROW(build(), engine::UsageError);
  EXPECT_EQ(holder.transform().childCount(), 0);
}

}  // namespace
