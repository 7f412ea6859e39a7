/*
 * Walks a dog across a floor by setting input axes and checks its movement, its walk animation and
 * the camera that follows it. The user control turns the axes into motion of the character, so
 * disabling that one component must bring the dog to rest. Each test starts from SetUp, which
 * builds the scene and lets the dog settle.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/media/animator.h"
#include "platform/packages/character/third_person_camera.h"
#include "platform/packages/character/third_person_character.h"
#include "platform/packages/character/third_person_user_control.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::Input;
using engine::ThirdPersonCamera;
using engine::ThirdPersonCharacter;
using engine::ThirdPersonUserControl;
using engine::testkit::World;

namespace {

// A dog on a wide floor with its follow camera behind it, looking north (+z).
struct DogOnFoot : ::testing::Test {
  World world;
  GameObject& ground = world.scene().createObject("Ground");
  GameObject& dog = world.scene().createObject("Dog");
  GameObject& camera = world.scene().createObject("Camera");
  // Null until SetUp adds the components.
  ThirdPersonCharacter* character = nullptr;
  ThirdPersonUserControl* control = nullptr;
  ThirdPersonCamera* follow = nullptr;

  void SetUp() override {
    // The box is 1 high and centred here, so its top is at y = 0, the height the tests expect the
    // dog to stand at.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>(glm::vec3{200, 1, 200});
    dog.addComponent<engine::Animator>();
    character = &dog.addComponent<ThirdPersonCharacter>();
    control = &dog.addComponent<ThirdPersonUserControl>();
    follow = &camera.addComponent<ThirdPersonCamera>();
    follow->target = &dog.transform();
    world.runFor(0.5);  // settle on the floor
  }
  glm::vec3 at() const { return dog.transform().position(); }
};

TEST_F(DogOnFoot, WalksForwardUnderTheVerticalAxis) {
  glm::vec3 start = at();
  EXPECT_NEAR(start.y, 0.0f, 0.05f) << "stands on the floor";
  // Set once, the axis holds its value through all the frames that follow.
  Input::setAxis("Vertical", 1);
  world.runFor(2.0);
  glm::vec3 moved = at() - start;
  EXPECT_NEAR(moved.z, 2.0f * character->moveSpeed, 0.3f);
  EXPECT_NEAR(moved.x, 0.0f, 0.05f);
  EXPECT_NEAR(at().y, 0.0f, 0.05f) << "still on the floor, not falling through";
  EXPECT_TRUE(dog.getComponent<engine::Animator>()->getBool("walk"));

  glm::vec3 cam = camera.transform().position();
  EXPECT_LT(cam.z, at().z - 2.0f) << "the camera trails behind";
  // Allows about 37 degrees away from north, which leaves room for the camera to look down at the
  // dog.
  EXPECT_GT(glm::dot(camera.transform().forward(), glm::vec3(0, 0, 1)), 0.8f);
}

TEST_F(DogOnFoot, TurnsToTheSideAxisAndStopsWhenControlIsTakenAway) {
  Input::setAxis("Horizontal", 1);
  world.runFor(0.5);
  EXPECT_GT(at().x, 0.8f);
  EXPECT_GT(glm::dot(dog.transform().forward(), glm::vec3(1, 0, 0)), 0.9f) << "faces east";

  // The axis is still at 1, so it is the disabled control and not a released key that has to stop
  // the dog.
  control->setEnabled(false);  // the dog reached the vehicle
  // Time to come to rest before the reference position is taken.
  world.runFor(0.5);
  glm::vec3 stopped = at();
  world.runFor(1.0);
  EXPECT_LT(glm::distance(at(), stopped), 0.05f);
  EXPECT_FALSE(dog.getComponent<engine::Animator>()->getBool("walk"));
}

}  // namespace
