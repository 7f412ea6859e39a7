// Delayed calls, routines and fixed steps against the clock.
#include <gtest/gtest.h>

#include "platform/core/probe.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::testkit::World;
using mwtest::Journal;
using mwtest::Probe;

namespace {

class Caller : public Probe {
 public:
  using Probe::Probe;
  void schedule(const char* name, float delay) {
    invoke(name, delay, [this, name] { journal_.add(label_ + "." + name); });
  }
};

TEST(DelayedCallTest, ZeroDelayRunsNextFrameBetweenUpdateAndLateUpdate) {
  Journal journal;
  World world;
  engine::Time::setTimeScale(0.0f);

  auto& caller = world.scene().createObject("a").addComponent<Caller>("a", journal);
  world.step();
  journal.take();
  caller.schedule("Ping", 0.0f);
  EXPECT_TRUE(caller.isInvoking("Ping"));
  world.step();
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"a.update", "a.Ping", "a.lateUpdate"}));
  EXPECT_FALSE(caller.isInvoking("Ping"));
}

TEST(DelayedCallTest, RunsOnInactiveObjectsAndDisabledComponentsInDueOrder) {
  Journal journal;
  World world;

  GameObject& go = world.scene().createObject("a");
  auto& caller = go.addComponent<Caller>("a", journal);
  caller.schedule("Late", 0.5f);
  caller.schedule("Early", 0.2f);
  caller.schedule("Tie", 0.2f);
  caller.setEnabled(false);
  go.setActive(false);
  journal.take();
  world.runFor(1.0);
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"a.Early", "a.Tie", "a.Late"}));
}

TEST(DelayedCallTest, CancelledByNameOnDestroyAndOnSceneLoad) {
  Journal journal;
  World world;

  engine::SceneManager::registerScene("next", 1, [](engine::Scene&) {});
  auto& a = world.scene().createObject("a").addComponent<Caller>("a", journal);
  auto& b = world.scene().createObject("b").addComponent<Caller>("b", journal);
  auto& c = world.scene().createObject("c").addComponent<Caller>("c", journal);
  a.schedule("Cancelled", 0.1f);
  a.schedule("Kept", 0.1f);
  a.cancelInvoke("Cancelled");
  b.schedule("Never", 0.1f);
  engine::destroy(b.gameObject());
  c.schedule("Unloaded", 0.5f);
  world.runFor(0.3);
  engine::SceneManager::loadScene("next");
  world.runFor(1.0);
  std::vector<std::string> ran;
  for (const auto& line : journal.lines()) {
    if (line.find('.') != std::string::npos && line.find("Kept") != std::string::npos)
      ran.push_back(line);
    EXPECT_EQ(line.find("Cancelled"), std::string::npos);
    EXPECT_EQ(line.find("Never"), std::string::npos);
    EXPECT_EQ(line.find("Unloaded"), std::string::npos);
  }
  EXPECT_EQ(ran, std::vector<std::string>{"a.Kept"});
}

// Counts how often each kind of wait resumes.
class Waiter : public engine::Behaviour {
 public:
  int seconds = 0;
  int realtime = 0;
  int frames = 0;
  int fixedSteps = 0;
  void start() override {
    startRoutine(every([] { return engine::waitSeconds(1.0f); }, seconds));
    startRoutine(every([] { return engine::waitRealtime(1.0); }, realtime));
    startRoutine(every([] { return engine::nextFrame(); }, frames));
    startRoutine(every([] { return engine::waitFixedStep(); }, fixedSteps));
  }

 private:
  template <class MakeWait>
  engine::Routine every(MakeWait makeWait, int& counter) {
    for (;;) {
      co_await makeWait();
      ++counter;
    }
  }
};

TEST(RoutineTest, RealtimeWaitsIgnoreTheTimeScaleAndScaledWaitsNearlyStop) {
  World world;
  engine::Time::setTimeScale(0.001f);
  auto& waiter = world.scene().createObject("w").addComponent<Waiter>();
  world.runFor(10.0);
  EXPECT_GE(waiter.realtime, 9);
  EXPECT_LE(waiter.realtime, 10);
  EXPECT_EQ(waiter.seconds, 0);
  EXPECT_EQ(waiter.fixedSteps, 0);
  EXPECT_GE(waiter.frames, 590);
}

TEST(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  World world;
  GameObject& go = world.scene().createObject("w");
  auto& waiter = go.addComponent<Waiter>();
  world.runFor(0.5);
  waiter.setEnabled(false);
  int before = waiter.frames;
  world.runFor(0.5);
  EXPECT_GT(waiter.frames, before);
  go.setActive(false);
  before = waiter.frames;
  world.runFor(0.5);
  go.setActive(true);  // stopped routines stay stopped; start does not run twice
  world.runFor(0.5);
  EXPECT_EQ(waiter.frames, before);
}

class Sequencer : public Probe {
 public:
  using Probe::Probe;
  engine::Routine inner() {
    journal_.add("inner.begin");
    co_await engine::nextFrame();
    journal_.add("inner.end");
  }
  engine::Routine outer() {
    journal_.add("outer.begin");
    co_await inner();
    journal_.add("outer.after");
    co_await engine::waitUntil([this] { return flag; });
    journal_.add("outer.flag");
    co_await engine::endOfFrame();
    journal_.add("outer.endOfFrame");
    throw std::runtime_error("boom");
  }
  bool flag = false;
};

TEST(RoutineTest, NestedRoutinesConditionsEndOfFrameAndErrors) {
  Journal journal;
  World world;
  engine::Time::setTimeScale(0.0f);

  auto& seq = world.scene().createObject("s").addComponent<Sequencer>("s", journal);
  world.step();
  journal.take();
  seq.startRoutine(seq.outer());  // runs synchronously to its first suspension
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"outer.begin", "inner.begin"}));
  world.step();
  EXPECT_EQ(journal.take(),
            (std::vector<std::string>{"s.update", "inner.end", "outer.after", "s.lateUpdate"}));
  seq.flag = true;
  world.step();
  EXPECT_EQ(journal.take(), (std::vector<std::string>{"s.update", "outer.flag", "s.lateUpdate",
                                                      "outer.endOfFrame"}));
  EXPECT_TRUE(world.logContains("boom"));
  EXPECT_EQ(world.engine().routines().count(), 0u);
}

TEST(RoutineTest, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
  Journal journal;
  World world;

  GameObject& go = world.scene().createObject("s");
  auto& seq = go.addComponent<Sequencer>("s", journal);
  go.setActive(false);
  journal.take();
  seq.startRoutine(seq.outer());
  EXPECT_TRUE(journal.lines().empty());
  ASSERT_FALSE(world.logEntries().empty());
  EXPECT_EQ(world.logEntries().back().level, engine::LogLevel::Warning);
}

class FixedCounter : public engine::Behaviour {
 public:
  int steps = 0;
  float deltaSeen = 0;
  void fixedUpdate() override {
    ++steps;
    deltaSeen = engine::Time::deltaTime();
  }
};

TEST(FixedStepTest, StepsPerSecondFollowTheTimeScale) {
  struct Case {
    float scale;
    int low, high;
  };
  for (Case c : {Case{1.0f, 49, 51}, Case{0.5f, 24, 26}, Case{0.001f, 0, 1}}) {
    World world;
    engine::Time::setTimeScale(c.scale);
    auto& counter = world.scene().createObject("f").addComponent<FixedCounter>();
    world.runFor(1.0);
    EXPECT_GE(counter.steps, c.low) << "scale " << c.scale;
    EXPECT_LE(counter.steps, c.high) << "scale " << c.scale;
  }
}

TEST(FixedStepTest, CappedAtEightPerFrameAndDeltaIsTheFixedStep) {
  World world;
  auto& counter = world.scene().createObject("f").addComponent<FixedCounter>();
  world.step(5.0);  // a long stall: real time capped at 1/3 s, then at 8 steps
  EXPECT_EQ(counter.steps, 8);
  EXPECT_FLOAT_EQ(counter.deltaSeen, engine::Time::fixedDeltaTime());
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 5.0, 1e-9);
}

}  // namespace
