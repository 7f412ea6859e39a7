/*
 * Steps small scenes and compares the lines that probes on both sides of a contact write down.
 * Most cases share one scene, a ball rolling through a trigger box: a case's action changes
 * something and steps the world, then both journals are folded and matched with the expected
 * lines. The remaining tests cover a collider on a child of the body, a callback that throws, and
 * a solid box landing on the ground. The probes write into vectors held by the test, so these must
 * stay in place while the world runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/physics/contact_probe.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::testkit::World;
using mwtest::ContactProbe;
using mwtest::folded;
using Lines = std::vector<std::string>;

namespace {

constexpr double kStep = 0.02;  // one fixed step per frame

// A 2 m trigger box at the origin and a ball 3 m in front of it that rolls through it at
// 5 m/s without gravity: inside for about 25 steps, through in 60.
struct Gate {
  // The probes keep references to the line vectors in this struct, so a Gate must not be copied or
  // moved once built. The vectors are declared last but already exist when this body runs.
  explicit Gate(World& w)
      : gate(w.scene().createObject("gate")), ball(w.scene().createObject("ball")) {
    gate.addComponent<BoxCollider>(glm::vec3(2.0f)).setTrigger(true);
    // Only the gate's probe records tags, so its lines end in the ball's tag while the ball's
    // lines have none.
    gateProbe = &gate.addComponent<ContactProbe>("gate", gateLines, true);
    ball.transform().setPosition({0, 0, -3});
    ballShape = &ball.addComponent<SphereCollider>(0.25f);
    // The gate has no body, so this one is what makes the pair report at all.
    body = &ball.addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity({0, 0, 5});
    ballProbe = &ball.addComponent<ContactProbe>("ball", ballLines);
  }
  // 70 steps are 1.4 s, which takes the ball 7 m, from z = -3 to z = 4. It leaves the box at z =
  // 1.25, so the exit is well within the run.
  void run(World& w, int steps = 70) { w.runFor(steps * kStep, kStep); }
  GameObject& gate;
  GameObject& ball;
  SphereCollider* ballShape = nullptr;
  Rigidbody* body = nullptr;
  ContactProbe* gateProbe = nullptr;
  ContactProbe* ballProbe = nullptr;
  Lines gateLines, ballLines;
};

struct TriggerCase {
  const char* name;
  std::function<void(World&, Gate&)> act;
  Lines gate;  // folded
  Lines ball;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class Triggers : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(Triggers, DeliverEnterStayExit) {
  World world;
  Gate g(world);
  GetParam().act(world, g);
  // A starred line needs at least two equal lines in a row, but the exact number of stays is left
  // open.
  EXPECT_EQ(folded(g.gateLines), GetParam().gate);
  EXPECT_EQ(folded(g.ballLines), GetParam().ball);
}

const TriggerCase kCases[] = {
    {"PassingThrough",
     [](World& w, Gate& g) { g.run(w); },
     {"gate.enter:ball:Untagged", "gate.stay:ball:Untagged*", "gate.exit:ball:Untagged"},
     {"ball.enter:gate", "ball.stay:gate*", "ball.exit:gate"}},
    {"TagOfTheOtherObjectIsVisible",
     [](World& w, Gate& g) {
       g.ball.setTag("Player");
       g.run(w);
     },
     {"gate.enter:ball:Player", "gate.stay:ball:Player*", "gate.exit:ball:Player"},
     {"ball.enter:gate", "ball.stay:gate*", "ball.exit:gate"}},
    {"DisabledTriggerSeesNothing",
     [](World& w, Gate& g) {
       g.gate.getComponent<BoxCollider>()->setEnabled(false);
       g.run(w);
     },
     {},
     {}},
    {"DisablingEndsThePairWithoutExitAndEnablingEntersAgain",
     [](World& w, Gate& g) {
       // Three lines are one enter and two stays, enough for the first stretch of stays to fold
       // into a starred line before the box is disabled.
       w.runUntil([&] { return g.gateLines.size() >= 3; }, 2.0, kStep);
       auto* box = g.gate.getComponent<BoxCollider>();
       box->setEnabled(false);
       // Two steps move the ball only 0.2 m, so it is still inside when the box is enabled again.
       // That is why a second enter follows, while no exit was sent for the first pair.
       w.step(kStep);
       w.step(kStep);
       box->setEnabled(true);
       g.run(w);
     },
     {"gate.enter:ball:Untagged", "gate.stay:ball:Untagged*", "gate.enter:ball:Untagged",
      "gate.stay:ball:Untagged*", "gate.exit:ball:Untagged"},
     {"ball.enter:gate", "ball.stay:gate*", "ball.enter:gate", "ball.stay:gate*",
      "ball.exit:gate"}},
    {"DeactivatedObjectGetsNoExit",
     [](World& w, Gate& g) {
       // Stops at the enter, before any stay, so each journal holds one line when the ball is
       // deactivated. The gate gets no exit either.
       w.runUntil([&] { return !g.ballLines.empty(); }, 2.0, kStep);
       g.ball.setActive(false);
       g.run(w);
     },
     {"gate.enter:ball:Untagged"},
     {"ball.enter:gate"}},
    {"KinematicBodyMovedByCode",
     [](World& w, Gate& g) {
       g.body->setKinematic(true);
       for (int i = 0; i < 70; ++i) {
         // 0.1 m per step matches 5 m/s at 0.02 s, so the ball takes the same path as in the other
         // cases.
         g.ball.transform().translate({0, 0, 0.1f});
         w.step(kStep);
       }
     },
     {"gate.enter:ball:Untagged", "gate.stay:ball:Untagged*", "gate.exit:ball:Untagged"},
     {"ball.enter:gate", "ball.stay:gate*", "ball.exit:gate"}},
    {"StaticColliderInsideAStaticTriggerReportsNothing",
     [](World& w, Gate& g) {
       // Without the body both colliders are static, and such a pair reports nothing even with the
       // ball at the centre of the box.
       engine::destroy(*g.body);
       w.step(0);  // the destroy takes effect at the end of a frame without fixed steps
       g.ball.transform().setPosition({0, 0, 0});
       g.run(w, 10);
     },
     {},
     {}},
    {"TriggerRidingABodyMeetsAStaticTrigger",
     [](World& w, Gate& g) {
       // Both colliders are triggers now. The pair still reports, because the ball has a body.
       g.ballShape->setTrigger(true);
       g.run(w);
     },
     {"gate.enter:ball:Untagged", "gate.stay:ball:Untagged*", "gate.exit:ball:Untagged"},
     {"ball.enter:gate", "ball.stay:gate*", "ball.exit:gate"}},
    {"CallbackDestroyingTheOtherObject",
     [](World& w, Gate& g) {
       // The gate's callback comes first and destroys the ball, so the ball's own probe never
       // hears of the enter.
       g.gateProbe->onTrigger = [&](engine::Collider& other) {
         engine::destroy(other.gameObject());
       };
       g.run(w);
     },
     {"gate.enter:ball:Untagged"},
     {}},
    {"CallbackMovingTheOtherObjectAway",
     [](World& w, Gate& g) {
       // The ball still gets its own enter after the move. The next step finds it outside, so an
       // exit follows with no stay between. The hook runs again on that exit and puts the ball
       // back at z = 10, past the gate and rolling away.
       g.gateProbe->onTrigger = [&](engine::Collider& other) {
         other.transform().setPosition({0, 0, 10});
       };
       g.run(w);
     },
     {"gate.enter:ball:Untagged", "gate.exit:ball:Untagged"},
     {"ball.enter:gate", "ball.exit:gate"}},
};

INSTANTIATE_TEST_SUITE_P(Physics, Triggers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The collider sits on a child of the object with the body. Both objects get the callbacks, but
// the gate is told about the child: its lines name shape, not car.
TEST(Triggers, ChildColliderReportsToItsObjectAndToTheBodyObject) {
  World world;
  Lines gateLines, bodyLines, shapeLines;
  GameObject& gate = world.scene().createObject("gate");
  gate.addComponent<BoxCollider>(glm::vec3(2.0f)).setTrigger(true);
  gate.addComponent<ContactProbe>("gate", gateLines);
  GameObject& car = world.scene().createObject("car");
  car.transform().setPosition({0, 0, -3});
  GameObject& shape = world.scene().createObject("shape", &car.transform());
  shape.addComponent<BoxCollider>(glm::vec3(0.5f));
  shape.addComponent<ContactProbe>("shape", shapeLines);
  auto& body = car.addComponent<Rigidbody>();
  body.setUseGravity(false);
  body.setVelocity({0, 0, 5});
  car.addComponent<ContactProbe>("car", bodyLines);
  world.runFor(70 * kStep, kStep);
  EXPECT_EQ(folded(gateLines), (Lines{"gate.enter:shape", "gate.stay:shape*", "gate.exit:shape"}));
  EXPECT_EQ(folded(shapeLines), (Lines{"shape.enter:gate", "shape.stay:gate*", "shape.exit:gate"}));
  EXPECT_EQ(folded(bodyLines), (Lines{"car.enter:gate", "car.stay:gate*", "car.exit:gate"}));
}

TEST(Triggers, ExceptionInACallbackIsLoggedAndOthersStillRun) {
  World world;
  Gate g(world);
  // Throws on every callback the gate gets. The probe has already written its line by then.
  g.gateProbe->onTrigger = [](engine::Collider&) { throw std::runtime_error("boom"); };
  // After 40 steps the ball is at about z = 1, so it has entered but not yet left.
  g.run(world, 40);
  EXPECT_EQ(g.ballLines.front(), "ball.enter:gate");
  EXPECT_TRUE(world.logContains("ContactProbe.onTriggerEnter on 'gate': boom"));
}

TEST(Collisions, FallingBoxHitsTheGroundOnceAndTouchesWhileResting) {
  World world;
  Lines boxLines, groundLines;
  GameObject& ground = world.scene().createObject("ground");
  // The offset puts the top of the ground at y = 0, so the box comes to rest with its centre at
  // 0.5, after falling 1.5 m.
  ground.addComponent<BoxCollider>(glm::vec3(20, 1, 20), glm::vec3(0, -0.5f, 0));
  ground.addComponent<ContactProbe>("ground", groundLines);
  GameObject& box = world.scene().createObject("box");
  box.transform().setPosition({0, 2, 0});
  box.addComponent<BoxCollider>();
  box.addComponent<Rigidbody>();
  auto& probe = box.addComponent<ContactProbe>("box", boxLines);
  engine::Collision first;
  probe.onCollision = [&](const engine::Collision& c) {
    // An empty contact list marks that nothing has been kept yet. Without this check, later
    // touches would replace the landing with a box at rest, and the speed check below would fail.
    if (first.contacts.empty()) first = c;
  };
  world.runFor(100 * kStep, kStep);
  EXPECT_EQ(folded(boxLines), (Lines{"box.hit:ground", "box.touch:ground*"}));
  EXPECT_EQ(folded(groundLines), (Lines{"ground.hit:box", "ground.touch:box*"}));
  ASSERT_FALSE(first.contacts.empty());
  EXPECT_NEAR(first.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the box
  EXPECT_GT(first.relativeVelocity.y, 3.0f);             // the ground comes up at the box
  // The ground has no Rigidbody, so there is no body to report for the other side.
  EXPECT_EQ(first.rigidbody, nullptr);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);

  // Moving the box by code must end the contact as well. It is far too high to land again within
  // two steps, so the leave stays the last line.
  box.transform().setPosition({0, 5, 0});
  world.step(kStep);
  world.step(kStep);
  EXPECT_EQ(boxLines.back(), "box.leave:ground");
}

}  // namespace
