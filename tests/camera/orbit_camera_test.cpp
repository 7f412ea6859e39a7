/*
 * Drives the orbiting cameras with touch drags, the mouse wheel, keys and obstacles, and checks
 * their angles, distance and pose. OrbitScene is a template, so the interior, menu and plain
 * cameras share one set-up. The first step matters: in it the orbit takes its starting angles from
 * the camera and its normal turning speed from the current one, so starting values go in before it
 * and changes such as a velocity after it. Most tests then compare the camera with the pose worked
 * out from the orbit's own angles and distance.
 */
#include <gtest/gtest.h>

#include "camera/InteriorOrbitCamera.h"
#include "camera/OrbitCamera.h"
#include "camera/OrbitCameraMenu.h"
#include "platform/core/engine.h"
#include "platform/device/input.h"
#include "platform/packages/touch_look/touch_look.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using engine::Input;
using engine::Key;
using engine::testkit::World;
using game::InteriorOrbitCamera;
using game::OrbitCameraBase;
using game::OrbitCameraMenu;

namespace {

constexpr double kFrame = 1.0 / 64.0;

float yawOf(const engine::Transform& t) { return t.eulerAngles().y; }

// A target (the driver's seat, or the shown vehicle) and a camera circling it.
template <class Orbit>
struct OrbitScene {
  // The camera is turned before the first step because the orbit reads its starting angles from
  // it. The target and camera both stand at the origin unless a test moves them.
  explicit OrbitScene(World& w, float targetYaw = 0.0f, glm::vec3 cameraEuler = {}) {
    engine::Engine::BuildScope scope(w.engine());
    target = &w.scene().createObject("Seat").transform();
    target->setEulerAngles({0.0f, targetYaw, 0.0f});
    camera = &w.scene().createObject("Camera").transform();
    camera->setEulerAngles(cameraEuler);
    orbit = &camera->gameObject().addComponent<Orbit>();
    orbit->target = target;
  }
  // Where the camera belongs for the orbit's current angles and distance.
  void expectPlaced(float yawOffset = 0.0f) const {
    glm::quat q = engine::fromEuler({orbit->rotationXAxis, orbit->rotationYAxis + yawOffset, 0});
    EXPECT_LT(engine::angle(camera->rotation(), q), 1e-3f);
    // The camera sits straight back along its own view: with both angles at 0 and a distance of 3
    // that is (0, 0, -3) from the target.
    glm::vec3 want = target->position() + q * glm::vec3(0, 0, -orbit->distance);
    EXPECT_LT(glm::distance(camera->position(), want), 1e-4f);
  }
  engine::Transform* target = nullptr;
  engine::Transform* camera = nullptr;
  Orbit* orbit = nullptr;
};

TEST(OrbitCamera, ClampAngleWrapsOnceThenClamps) {
  struct Case {
    float angle, min, max, want;
  };
  // Past 360 either way, one full turn is taken off, and no more: -800 becomes -440 and 730
  // becomes 370. The wide limits of 1000 are there to let that result through unclamped.
  const Case cases[] = {
      {-370, -20, 80, -10}, {370, -20, 80, 10},        {-30, -20, 80, -20},     {100, -20, 80, 80},
      {45, -20, 80, 45},    {-800, -1000, 1000, -440}, {730, -1000, 1000, 370},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(OrbitCameraBase::ClampAngle(c.angle, c.min, c.max), c.want)
        << c.angle << " in " << c.min << " ... " << c.max;
  }
}

// Dragging through the touch-look package turns the view about the vehicle's heading,
// never beyond the limits.
TEST(InteriorOrbitCamera, LooksAroundWithinItsLimitsAboutTheVehicleHeading) {
  World world;
  OrbitScene<InteriorOrbitCamera> s(world, 90.0f, {10, 0, 0});
  world.scene().createObject("Look").addComponent<engine::TouchLook>().sensitivity = 1.0f;
  world.step(kFrame);
  EXPECT_FLOAT_EQ(s.orbit->rotationYAxis, 0.0f);
  EXPECT_NEAR(s.orbit->rotationXAxis, 7.0f, 1e-3f);  // its pitch less 3
  // The yaw is 0 relative to a vehicle heading 90, so the camera itself looks along 90.
  s.expectPlaced(90.0f);

  struct Drag {
    const char* name;
    glm::vec2 perFrame;  // pixels
    float yaw, pitch;    // where the orbit ends, clamped
  };
  // An upward drag lowers the pitch, so "right and up" ends at the upper yaw limit but the lower
  // pitch limit.
  const Drag drags[] = {
      {"right and up", {400, 400}, 80.0f, -20.0f},
      {"left and down", {-400, -400}, -20.0f, 80.0f},
  };
  int fingerId = 0;
  for (const Drag& d : drags) {
    SCOPED_TRACE(d.name);
    glm::vec2 finger{600, 300};
    // Each drag is a new touch with its own id, and the step after it lets the package see the
    // finger land before it moves.
    Input::beginTouch(++fingerId, finger);
    world.step(kFrame);
    // 400 pixels a frame for 120 frames goes far past the limits. The yaw is checked in every
    // frame, so an overshoot that is put right later would be caught too.
    for (int i = 0; i < 120; ++i) {
      finger += d.perFrame;
      Input::moveTouch(fingerId, finger);
      world.step(kFrame);
      EXPECT_GE(s.orbit->rotationYAxis, -20.0f);
      EXPECT_LE(s.orbit->rotationYAxis, 80.0f);
    }
    Input::endTouch(fingerId);
    world.step(kFrame);
    EXPECT_FLOAT_EQ(s.orbit->rotationYAxis, d.yaw);
    EXPECT_FLOAT_EQ(s.orbit->rotationXAxis, d.pitch);
    s.expectPlaced(90.0f);
  }
  // The vehicle turns: the view turns with it.
  s.target->setEulerAngles({0, 180, 0});
  world.step(kFrame);
  // The second drag left the yaw at -20, and 180 - 20 = 160.
  EXPECT_NEAR(yawOf(*s.camera), 160.0f, 1e-2f);
}

TEST(OrbitCameraMenu, DragsTurnItWithoutLimitAroundTheTarget) {
  World world;
  OrbitScene<OrbitCameraMenu> s(world, 0.0f, {20, 30, 0});
  world.step(kFrame);
  EXPECT_FLOAT_EQ(s.orbit->rotationYAxis, 30.0f);
  // Unlike the interior camera, this one takes over the pitch unchanged, without the 3 degrees
  // off.
  EXPECT_NEAR(s.orbit->rotationXAxis, 20.0f, 1e-3f);
  glm::vec2 finger{600, 300};
  Input::beginTouch(1, finger);
  world.step(kFrame);
  for (int i = 0; i < 60; ++i) {
    finger.x += 100.0f;  // 2 degrees of velocity per frame of drag
    Input::moveTouch(1, finger);
    world.step(kFrame);
  }
  // More than a full turn past the start at 30: the yaw is neither clamped nor wrapped back.
  EXPECT_GT(s.orbit->rotationYAxis, 400.0f);
  s.expectPlaced();
  Input::endTouch(1);
  world.step(kFrame);
  // The finger went sideways only, so the pitch must not have drifted.
  EXPECT_FLOAT_EQ(s.orbit->rotationXAxis, 20.0f);
}

// With no drag, the turning velocity decays as lerp(v, 0, frame time x smoothTime).
TEST(OrbitCamera, ADragThatStopsDecays) {
  World world;
  OrbitScene<game::OrbitCamera> s(world);
  world.step(kFrame);
  // Set after the first step and with no finger down, so nothing feeds the velocity and the decay
  // can be seen alone.
  s.orbit->velocityX = 10.0f;
  s.orbit->velocityY = -4.0f;
  float yaw = s.orbit->rotationYAxis;
  world.step(kFrame);
  // smoothTime is 2, so a frame keeps 1 - 2/64 = 0.96875 of the velocity: 10 becomes 9.6875.
  float keep = 1.0f - static_cast<float>(kFrame) * 2.0f;
  EXPECT_FLOAT_EQ(s.orbit->velocityX, 10.0f * keep);
  EXPECT_FLOAT_EQ(s.orbit->velocityY, -4.0f * keep);
  // The yaw gains the full 10, which shows that the velocity is applied before it decays.
  EXPECT_FLOAT_EQ(s.orbit->rotationYAxis, yaw + 10.0f);
  for (int i = 0; i < 600; ++i) world.step(kFrame);
  EXPECT_NEAR(s.orbit->velocityX, 0.0f, 1e-3f);
}

TEST(OrbitCamera, ScrollingZoomsFiveUnitsPerUnitWithinItsRange) {
  struct Case {
    float scroll, want;
  };
  // The distance starts at 1.5 and loses 5 times the scroll, held to 1 ... 3. So -0.2 gives 2.5,
  // while -1 would give 6.5 and stops at 3.
  const Case cases[] = {{0.1f, 1.0f}, {-0.2f, 2.5f}, {-1.0f, 3.0f}, {1.0f, 1.0f}};
  for (const Case& c : cases) {
    World world;
    OrbitScene<OrbitCameraMenu> s(world);
    world.step(kFrame);
    Input::setAxis("Mouse ScrollWheel", c.scroll);
    world.step(kFrame);
    // An axis keeps its value until it is set again, so it is cleared for the next case.
    Input::setAxis("Mouse ScrollWheel", 0.0f);
    EXPECT_FLOAT_EQ(s.orbit->distance, c.want) << "scroll " << c.scroll;
    s.expectPlaced();
  }
}

// The obstacle sits near the far end of the view: the distance loses the hit distance
// and keeps the loss after the obstacle has gone, until the next zoom.
TEST(OrbitCamera, AnObstacleShortensTheViewUntilTheNextZoom) {
  World world;
  OrbitScene<OrbitCameraMenu> s(world);
  s.orbit->collision = true;
  s.orbit->distance = 3.0f;
  // Lowered so that the shortened distance of 0.5 is not lifted again by the lower limit.
  s.orbit->distanceMin = 0.25f;
  s.camera->setPosition({0, 0, -3});
  engine::GameObject& wall = world.scene().createObject("Wall");
  wall.transform().setPosition({0, 0, -2.7f});
  // 0.4 thick around z = -2.7, so the face towards the target is at -2.5. The hit distance is 2.5
  // and 3 - 2.5 leaves 0.5.
  wall.addComponent<engine::BoxCollider>(glm::vec3(4, 4, 0.4f));
  world.step(kFrame);
  EXPECT_NEAR(s.orbit->distance, 0.5f, 1e-3f);
  engine::destroy(wall);
  for (int i = 0; i < 5; ++i) world.step(kFrame);
  EXPECT_NEAR(s.orbit->distance, 0.5f, 1e-3f);
  s.expectPlaced();
  Input::setAxis("Mouse ScrollWheel", -1.0f);
  world.step(kFrame);
  Input::setAxis("Mouse ScrollWheel", 0.0f);
  // The scroll adds 5 to 0.5, and the upper limit cuts the 5.5 to 3.
  EXPECT_FLOAT_EQ(s.orbit->distance, 3.0f);
}

TEST(OrbitCamera, AnObstacleIsIgnoredWithoutCollision) {
  World world;
  OrbitScene<InteriorOrbitCamera> s(world);
  s.orbit->distance = 3.0f;
  s.camera->setPosition({0, 0, -3});
  engine::GameObject& wall = world.scene().createObject("Wall");
  wall.transform().setPosition({0, 0, -1.5f});
  // This wall does stand in the line of sight, with its near face 1.3 from the target. With
  // collision on, the distance would drop to 3 - 1.3 = 1.7.
  wall.addComponent<engine::BoxCollider>(glm::vec3(4, 4, 0.4f));
  world.step(kFrame);
  EXPECT_FLOAT_EQ(s.orbit->distance, 3.0f);
}

TEST(OrbitCameraMenu, WithoutATargetItWarnsEveryFrameAndStaysPut) {
  World world;
  OrbitScene<OrbitCameraMenu> s(world);
  // Taken away before the first step, so both start-up and update have to cope without a target.
  s.orbit->target = nullptr;
  s.camera->setPosition({1, 2, 3});
  world.step(kFrame);
  world.step(kFrame);
  int warnings = 0;
  for (const std::string& line : world.logLines()) {
    warnings += line.find("Orbit Camera - No Target Set") != std::string::npos;
  }
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(s.camera->position(), glm::vec3(1, 2, 3));
}

TEST(InteriorOrbitCamera, WithoutATargetNothingHappens) {
  World world;
  OrbitScene<InteriorOrbitCamera> s(world);
  s.orbit->target = nullptr;
  s.camera->setPosition({1, 2, 3});
  world.step(kFrame);
  EXPECT_EQ(s.camera->position(), glm::vec3(1, 2, 3));
  // The interior camera stays silent here, where the menu camera logs a warning in each frame.
  EXPECT_TRUE(world.logLines().empty());
}

// "r" toggles the automatic turning; left Shift turns fast while held and then returns to
// what "r" left.
TEST(OrbitCamera, TheToggleAndFastKeysDriveTheAutomaticTurning) {
  World world;
  OrbitScene<OrbitCameraMenu> s(world);
  // Must be set before the first step, which copies it to originalAutoRotateSpeed, the speed that
  // returns when Shift is let go.
  s.orbit->autoRotateSpeed = 2.0f;
  world.step(kFrame);
  EXPECT_FLOAT_EQ(s.orbit->originalAutoRotateSpeed, 2.0f);
  // Changes one key and runs one frame. The key stays as it is until a later row changes it.
  auto tap = [&](Key key, bool down) {
    Input::setKey(key, down);
    world.step(kFrame);
  };
  struct Step {
    const char* name;
    Key key;
    bool down;
    bool on, rkey, faster;
    float speed;
  };
  // The rows build on one another, so their order matters. "r" acts on its release, not on the
  // press; Shift sets speed 5 and turning on while held, and its release puts back speed 2 and
  // whatever rkeyActive says.
  const Step steps[] = {
      {"r down: nothing yet", Key::R, true, false, false, false, 2.0f},
      {"r released: on", Key::R, false, true, true, false, 2.0f},
      {"shift held: fast", Key::LeftShift, true, true, true, true, 5.0f},
      {"shift released: back to the toggle", Key::LeftShift, false, true, true, false, 2.0f},
      {"r again", Key::R, true, true, true, false, 2.0f},
      {"r released: off", Key::R, false, false, false, false, 2.0f},
      {"shift held: on while held", Key::LeftShift, true, true, false, true, 5.0f},
      {"shift released: off", Key::LeftShift, false, false, false, false, 2.0f},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.name);
    tap(st.key, st.down);
    EXPECT_EQ(s.orbit->autoRotateOn, st.on);
    EXPECT_EQ(s.orbit->rkeyActive, st.rkey);
    EXPECT_EQ(s.orbit->faster, st.faster);
    EXPECT_FLOAT_EQ(s.orbit->autoRotateSpeed, st.speed);
  }
}

TEST(OrbitCamera, AutomaticTurningTurnsEitherWay) {
  for (bool reverse : {false, true}) {
    World world;
    OrbitScene<OrbitCameraMenu> s(world);
    s.orbit->autoRotateOn = true;
    s.orbit->autoRotateReverse = reverse;
    world.step(kFrame);
    for (int i = 0; i < 64; ++i) world.step(kFrame);
    // The value carries the direction alone, 1 or -1, and the yaw has to leave its start at 0 with
    // the same sign.
    EXPECT_FLOAT_EQ(s.orbit->autoRotateValue, reverse ? -1.0f : 1.0f);
    if (reverse) {
      EXPECT_LT(s.orbit->rotationYAxis, -1.0f);
    } else {
      EXPECT_GT(s.orbit->rotationYAxis, 1.0f);
    }
  }
}

}  // namespace
