// Delayed calls, routines and fixed steps against the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <new>

#include "platform/core/probe.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::testkit::World;
using mwtest::Journal;
using mwtest::Probe;

namespace {

// A Probe whose delayed calls write "label.name" into the same journal as its update records, so
// one list shows how calls and frame phases interleave.
class Caller : public Probe {
 public:
  using Probe::Probe;
  void schedule(const char* name, float delay) {
    // The lambda keeps the raw name pointer until the call runs, so the text must live that long;
    // the tests pass string literals.
    invoke(name, delay, [this, name] { journal_.add(label_ + "." + name); });
  }
};

TEST(DelayedCallTest, ZeroDelayRunsNextFrameBetweenUpdateAndLateUpdate) {
  Journal journal;
  World world;
  // At scale 0 scaled time stands still, so a zero delay has to count as due without the clock
  // moving on.
  engine::Time::setTimeScale(0.0f);

  auto& caller = world.scene().createObject("a").addComponent<Caller>("a", journal);
  // This first step uses up the start-up records; taking the journal afterwards leaves just those
  // of the frame under test.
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
  // Scheduled first but due last, so running in order of scheduling would fail. Early and Tie
  // share 0.2 s and must keep the order in which they were added.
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
  // Cancelled and Kept share an owner and a due time, so cancelling by name must remove one
  // without touching the other.
  a.schedule("Cancelled", 0.1f);
  a.schedule("Kept", 0.1f);
  a.cancelInvoke("Cancelled");
  b.schedule("Never", 0.1f);
  engine::destroy(b.gameObject());
  c.schedule("Unloaded", 0.5f);
  // 0.3 s passes the calls due at 0.1 s but not Unloaded at 0.5 s, which is therefore still
  // waiting when the scene changes. The second run goes well past its due time.
  world.runFor(0.3);
  engine::SceneManager::loadScene("next");
  world.runFor(1.0);
  std::vector<std::string> ran;
  // The journal also holds other records of the three probes, so the loop picks out Kept and
  // checks that no line mentions a call that should have been dropped.
  for (const auto& line : journal.lines()) {
    if (line.find('.') != std::string::npos && line.find("Kept") != std::string::npos)
      ran.push_back(line);
    EXPECT_EQ(line.find("Cancelled"), std::string::npos);
    EXPECT_EQ(line.find("Never"), std::string::npos);
    EXPECT_EQ(line.find("Unloaded"), std::string::npos);
  }
  EXPECT_EQ(ran, std::vector<std::string>{"a.Kept"});
}

// Every instance takes the same storage, so a new one lands at the address of the one
// destroyed before it. As it goes it leaves a delayed call and a routine behind.
class Recycled : public engine::Behaviour {
 public:
  // Just one instance may be alive at a time, as a second would be built over the first. The size
  // check turns growth past 512 bytes into an exception instead of a write beyond the array.
  static void* operator new(std::size_t size) {
    if (size > sizeof(storage_)) throw std::bad_alloc();
    return storage_;
  }
  static void operator delete(void*) {}

  int pings = 0;
  int ticks = 0;
  // Adds one tick per resumed frame and has no end of its own. Resumed after its owner died, it
  // would count in whichever object now occupies the storage.
  engine::Routine tick() {
    for (;;) {
      co_await engine::nextFrame();
      ++ticks;
    }
  }
  void onDestroy() override {
    invoke("Ping", 0.1f, [this] { ++pings; });
    startRoutine(tick());
  }

 private:
  // A plain byte array has no alignment guarantee beyond one byte, so it is aligned for any
  // ordinary object.
  alignas(std::max_align_t) static inline unsigned char storage_[512];
};

TEST(DelayedCallTest, ANewBehaviourAtADeadOnesAddressSeesNoneOfItsEntries) {
  World world;
  GameObject& go = world.scene().createObject("r");
  auto& dead = go.addComponent<Recycled>();
  // Together with what onDestroy adds, the dead object leaves two Ping calls and two routines,
  // registered both before and during its destruction.
  dead.invoke("Ping", 0.1f, [] {});
  dead.startRoutine(dead.tick());
  engine::destroy(dead);
  // Gives the destruction a frame to complete before the storage is used again.
  world.step();

  auto& fresh = go.addComponent<Recycled>();
  // Without the same address the checks below would prove nothing, so a mismatch ends the test
  // here.
  ASSERT_EQ(static_cast<void*>(&fresh), static_cast<void*>(&dead));
  EXPECT_FALSE(fresh.isInvoking("Ping"));
  fresh.invoke("Pong", 0.1f, [] {});
  fresh.cancelInvoke("Ping");  // must not reach anything of the dead one's
  world.runFor(0.05);
  EXPECT_TRUE(fresh.isInvoking("Pong"));  // its own call is still waiting
  EXPECT_EQ(fresh.ticks, 0);              // the dead one's routine never resumed on it
  fresh.startRoutine(fresh.tick());
  // This brings the total to 0.25 s, past every 0.1 s delay. A surviving Ping from onDestroy would
  // have raised fresh.pings by now.
  world.runFor(0.2);
  EXPECT_FALSE(fresh.isInvoking("Pong"));  // ran
  EXPECT_EQ(fresh.pings, 0);
  EXPECT_GE(fresh.ticks, 10);
  // The one routine left is the tick started on fresh; Pong has run, so no delayed call remains.
  EXPECT_EQ(world.engine().routines().count(), 1u);
  EXPECT_EQ(world.engine().invokes().count(), 0u);
}

// Counts how often each kind of wait resumes.
class Waiter : public engine::Behaviour {
 public:
  int seconds = 0;
  int realtime = 0;
  int frames = 0;
  int fixedSteps = 0;
  // Starts four independent endless routines, each with its own way to make a wait and its own
  // counter.
  void start() override {
    startRoutine(every([] { return engine::waitSeconds(1.0f); }, seconds));
    startRoutine(every([] { return engine::waitRealtime(1.0); }, realtime));
    startRoutine(every([] { return engine::nextFrame(); }, frames));
    startRoutine(every([] { return engine::waitFixedStep(); }, fixedSteps));
  }

 private:
  // The coroutine keeps its own copy of makeWait but a reference to the counter, which is a
  // member, so the Waiter has to outlive the routine. A new wait is made on each pass.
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
  // Ten real seconds become 0.01 scaled seconds, short of the 1 s wait and of one fixed step,
  // which is about 0.02 s going by the 50 steps a second expected below.
  engine::Time::setTimeScale(0.001f);
  auto& waiter = world.scene().createObject("w").addComponent<Waiter>();
  world.runFor(10.0);
  // A wait resumes on a frame at or after its due time, so the tenth one may fall just outside the
  // run.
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
  // Lets start run and get the routines going before the component is disabled.
  world.runFor(0.5);
  waiter.setEnabled(false);
  int before = waiter.frames;
  world.runFor(0.5);
  EXPECT_GT(waiter.frames, before);
  go.setActive(false);
  // The count is taken again after deactivation, so the final equality covers both the inactive
  // half second and the one after reactivation.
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
    // The inner routine runs at once up to its own first wait, and the outer one carries on in the
    // same frame in which the inner one ends.
    co_await inner();
    journal_.add("outer.after");
    co_await engine::waitUntil([this] { return flag; });
    journal_.add("outer.flag");
    co_await engine::endOfFrame();
    journal_.add("outer.endOfFrame");
    // Nothing in the routine catches this, so it tests what the scheduler does with an escaping
    // exception.
    throw std::runtime_error("boom");
  }
  bool flag = false;
};

TEST(RoutineTest, NestedRoutinesConditionsEndOfFrameAndErrors) {
  Journal journal;
  World world;
  // With scaled time stopped, these waits have to depend on frames and conditions alone.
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
  // The exception ends up in the log rather than coming out of step, and the failed routine is no
  // longer counted.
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
  // Calling outer() merely creates the coroutine. Had it been started, "outer.begin" would be here
  // already, since a start runs to the first wait.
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
    // Records the delta as seen inside a fixed step, where it should be the fixed step and not the
    // frame's length.
    deltaSeen = engine::Time::deltaTime();
  }
};

TEST(FixedStepTest, StepsPerSecondFollowTheTimeScale) {
  struct Case {
    float scale;
    int low, high;
  };
  // About 50 steps per scaled second, give or take one: scale 0.5 gives 25, and 0.001 gives less
  // than one. Each case has its own World, so counts start from zero.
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
  // A third of a second alone would allow about 16 steps of 0.02 s, so it is the second cap that
  // decides. The real-time clock below still gets the full 5 s.
  EXPECT_EQ(counter.steps, 8);
  EXPECT_FLOAT_EQ(counter.deltaSeen, engine::Time::fixedDeltaTime());
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 5.0, 1e-9);
}

TEST(ClockTest, ABadFrameTimeCountsAsZeroAndTheClocksStayFinite) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf, -1.0}) {
    World world;
    world.step(0.1);
    world.step(bad);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f) << bad;
    EXPECT_EQ(engine::Time::unscaledDeltaTime(), 0.0f) << bad;
    world.step(0.1);
    EXPECT_NEAR(engine::Time::time(), 0.2, 1e-6) << bad;
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.2, 1e-9) << bad;
    // The bad frame adds no time, 0.1 + 0 + 0.1, yet still counts as a frame.
    EXPECT_EQ(engine::Time::frameCount(), 3) << bad;
  }
}

TEST(ClockTest, ANonFiniteTimeScaleIsAUsageError) {
  World world;
  engine::Time::setTimeScale(0.5f);
  for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
    EXPECT_THROW(engine::Time::setTimeScale(bad), engine::UsageError);
  }
  // A rejected value leaves the earlier scale in place.
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

}  // namespace
