// References, errors, lookups and the main-thread queue.
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/probe.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::testkit::World;

namespace {

struct Counter : engine::Behaviour {
  int updates = 0;
  void update() override { ++updates; }
};

// Throws on every update, so each stepped frame has to cope with the failure anew.
struct Thrower : engine::Behaviour {
  void update() override { throw std::runtime_error("broken on purpose"); }
};

TEST(RefTest, ReadsNullAfterDestroyAndThrowsWhenUsed) {
  World world;
  GameObject& go = world.scene().createObject("a");
  engine::Ref<Counter> ref(&go.addComponent<Counter>());
  engine::Ref<GameObject> objectRef(&go);
  // A Ref to a derived behaviour converts to a Ref to its base, and the copy must turn null along
  // with the original.
  engine::Ref<engine::Behaviour> base = ref;
  engine::destroy(go);
  EXPECT_TRUE(ref);  // still alive until the end of the frame
  world.step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(base);
  EXPECT_TRUE(ref == nullptr);
  // The arrow operator throws before the increment is reached, so no freed memory is touched. A
  // Ref that was never set throws the same error when dereferenced.
  EXPECT_THROW(ref->updates++, engine::MissingReferenceError);
  EXPECT_THROW((void)*engine::Ref<Counter>(), engine::MissingReferenceError);
}

// The first world ends with the inner scope while the Ref lives on. The second world then creates
// an object that could take the same place in memory or in a table, and the old Ref must still
// read null.
TEST(RefTest, AStaleRefNeverAliasesAnObjectOfALaterWorld) {
  engine::Ref<GameObject> stale;
  {
    World first;
    stale = &first.scene().createObject("a");
  }
  World second;
  second.scene().createObject("b");
  EXPECT_FALSE(stale);
}

TEST(ErrorTest, AnExceptionIsLoggedWithPathTypeAndCallbackAndOthersStillRun) {
  World world;
  GameObject& parent = world.scene().createObject("Canvas");
  world.scene().createObject("Broken", &parent.transform()).addComponent<Thrower>();
  auto& counter = world.scene().createObject("Fine").addComponent<Counter>();
  world.step();
  world.step();
  // Both frames count although Thrower failed in each: an exception ends only the callback it came
  // from, not the frame, and does not stop later updates.
  EXPECT_EQ(counter.updates, 2);
  // Stops the test here if nothing was logged, since front() on an empty list is undefined.
  ASSERT_FALSE(world.logLines().empty());
  const std::string& line = world.logLines().front();
  EXPECT_NE(line.find("Canvas/Broken"), std::string::npos) << line;
  EXPECT_NE(line.find("Thrower"), std::string::npos) << line;
  EXPECT_NE(line.find("update"), std::string::npos) << line;
  EXPECT_NE(line.find("broken on purpose"), std::string::npos) << line;
}

TEST(ErrorTest, AnEngineOutOfTurnIsAUsageError) {
  // Has to come before the World is built, while no engine is running.
  EXPECT_THROW(engine::Engine::require(), engine::UsageError);
  World world;
  try {
    engine::Engine second("second");
    ADD_FAILURE() << "a second engine ran beside the first";
  } catch (const engine::UsageError& e) {
    EXPECT_STREQ(e.what(), "Engine.Engine: only one engine may run at a time");
  }
  // The constructor that threw must not have displaced the first engine as the current one.
  EXPECT_EQ(engine::Engine::current(), &world.engine());
}

TEST(ErrorTest, DestroyingATransformIsAUsageErrorNamingTheObject) {
  World world;
  GameObject& parent = world.scene().createObject("Canvas");
  GameObject& child = world.scene().createObject("Panel", &parent.transform());
  try {
    engine::destroy(child.transform());
    ADD_FAILURE() << "the transform was taken for destruction";
  } catch (const engine::UsageError& e) {
    EXPECT_NE(std::string(e.what()).find("on 'Canvas/Panel'"), std::string::npos) << e.what();
  }
  // Destroys are deferred to the end of the frame, so a request wrongly accepted would show only
  // after this step.
  world.step();
  EXPECT_EQ(world.find("Canvas/Panel"), &child);
}

TEST(FindTest, ByTypeTagAndPath) {
  World world;
  GameObject& canvas = world.scene().createObject("Canvas");
  GameObject& menu = world.scene().createObject("MainMenu", &canvas.transform());
  GameObject& play = world.scene().createObject("Play", &menu.transform());
  play.setTag("Player");
  auto& counter = play.addComponent<Counter>();
  EXPECT_EQ(world.find("Canvas/MainMenu/Play"), &play);
  EXPECT_EQ(engine::findObjectOfType<Counter>(), &counter);
  EXPECT_EQ(engine::findWithTag("Player"), &play);
  // Deactivating the parent is enough to hide "Play" from lookups by type and by tag, though its
  // own active flag is untouched.
  menu.setActive(false);
  EXPECT_EQ(world.find("Canvas/MainMenu/Play"), &play);  // paths see inactive objects
  EXPECT_EQ(engine::findObjectOfType<Counter>(), nullptr);
  EXPECT_EQ(engine::findWithTag("Player"), nullptr);
  EXPECT_EQ(world.find("Canvas/Nope"), nullptr);
  EXPECT_THROW(play.setLayer(32), engine::UsageError);
}

TEST(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInOrder) {
  World world;
  std::vector<int> seen;
  std::thread::id mainThread = std::this_thread::get_id();
  bool allOnMain = true;
  std::thread poster([&] {
    for (int i = 0; i < 1000; ++i) {
      // The index is captured by value because the loop moves on before the action runs. The
      // vector and the flag are captured by reference without a lock, which holds only as long as
      // the actions run on the main thread, the very thing allOnMain records.
      engine::MainThreadQueue::post([&, i] {
        seen.push_back(i);
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
      });
    }
  });
  while (seen.size() < 1000) world.step();  // steps while the other thread posts
  poster.join();
  // One more step after the join, so that an action run twice would push the size past 1000.
  world.step();
  ASSERT_EQ(seen.size(), 1000u);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(seen[static_cast<std::size_t>(i)], i);
  EXPECT_TRUE(allOnMain);
}

TEST(MainThreadQueueTest, AnyExceptionIsLoggedAndTheRestStillRuns) {
  World world;
  bool ranAfter = false;
  engine::MainThreadQueue::post([] { throw std::runtime_error("broken on purpose"); });
  // Thrown values that are not derived from std::exception carry no message, hence "unknown
  // exception" in the log.
  engine::MainThreadQueue::post([] { throw 42; });  // not a std::exception
  engine::MainThreadQueue::post([&] { ranAfter = true; });
  world.step();
  EXPECT_TRUE(ranAfter);
  std::vector<std::string> errors;
  for (const auto& entry : world.logEntries()) {
    if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
  }
  EXPECT_EQ(errors,
            (std::vector<std::string>{"Exception in main-thread action: broken on purpose",
                                      "Exception in main-thread action: unknown exception"}));
}

// Process-wide state of this test file, registered the way every static is.
int leftover = 0;
// Initialising this constant is what registers the reset, before the tests run; its value is never
// read.
[[maybe_unused]] const bool leftoverResets = engine::ProcessReset::add([] { leftover = 0; });

// Two leaks are told apart: 7 would mean the reset did not run when the second world was built, 99
// that the queue kept the first world's action and ran it in the second world's step.
TEST(ProcessResetTest, ANewWorldStartsFromEveryRegisteredReset) {
  {
    World first;
    leftover = 7;
    engine::MainThreadQueue::post([] { leftover = 99; });  // never run by the first world
  }
  World second;
  EXPECT_EQ(leftover, 0);
  second.step();
  EXPECT_EQ(leftover, 0);  // the first world's posted work did not reach the second
}

TEST(ProcessResetTest, EveryEngineStartsTheRandomSequenceAfresh) {
  // Each call builds an engine and destroys it on return, so the two draws never have engines
  // running side by side and must give the same three values.
  auto draw = [] {
    engine::Engine engine("draw");
    return std::vector<float>{engine::Random::value(), engine::Random::value(),
                              engine::Random::value()};
  };
  std::vector<float> first = draw();
  EXPECT_EQ(draw(), first);
  World seeded(42);  // a world seeds its own sequence after the reset
  EXPECT_NE(engine::Random::value(), first[0]);
}

TEST(MathTest, EulerRoundTripAndHandedness) {
  glm::vec3 euler(30, 250, 10);
  // Angles are in degrees, and 250 has to come back as 250, not as the equivalent -110.
  glm::vec3 back = engine::eulerAngles(engine::fromEuler(euler));
  EXPECT_NEAR(back.x, 30, 1e-3);
  EXPECT_NEAR(back.y, 250, 1e-3);
  EXPECT_NEAR(back.z, 10, 1e-3);
  glm::vec3 turned = engine::fromEuler({0, 90, 0}) * engine::kForward;  // right turn
  EXPECT_NEAR(turned.x, 1, 1e-5);
  glm::quat look = engine::lookRotation({1, 0, 0});
  EXPECT_NEAR(engine::eulerAngles(look).y, 90, 1e-3);
  // The factor 2 is clamped to 1, so lerp stops at the end value instead of reaching 20.
  EXPECT_FLOAT_EQ(engine::lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(engine::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
}

TEST(TransformTest, WorldAndLocalAgreeThroughAParent) {
  World world;
  GameObject& parent = world.scene().createObject("p");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setRotation(engine::fromEuler({0, 90, 0}));
  GameObject& child = world.scene().createObject("c", &parent.transform());
  child.transform().setLocalPosition({0, 0, 1});
  // The parent's quarter turn carries the local offset (0, 0, 1) to (1, 0, 0); added to the
  // parent's position (10, 0, 0) that gives x = 11 and z = 0.
  glm::vec3 world1 = child.transform().position();
  EXPECT_NEAR(world1.x, 11, 1e-5);
  EXPECT_NEAR(world1.z, 0, 1e-5);
  // Detaching with true keeps the world position, so x stays 11 rather than falling back to the
  // local 0.
  child.transform().setParent(nullptr, true);
  EXPECT_NEAR(child.transform().position().x, 11, 1e-5);
  EXPECT_THROW(parent.transform().setParent(&parent.transform()), engine::UsageError);
}

}  // namespace
