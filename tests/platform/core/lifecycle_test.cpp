/*
 * Pins down the order in which the engine calls a behaviour's callbacks, and when scene loads and
 * destroys take effect. Probes write each callback into a Journal, the test steps a World frame by
 * frame, and the recorded lines are compared with the expected list. The table cases share one
 * test body; the tests after it cover spawning from an update, scene building, persistence across
 * loads and refused loads.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/probe.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::testkit::World;
using mwtest::Journal;
using mwtest::Probe;
using Lines = std::vector<std::string>;

namespace {

// A frame is 1/60 s, under the 0.02 s fixed step, so frames alternate between one
// fixed step and none; tests that want none set the time scale.
struct LifecycleCase {
  const char* name;
  std::function<void(World&, Journal&)> act;
  Lines expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
// case would be shown as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

// The journal is declared before the world and so outlives it: probes hold a reference to it and
// may still write while the world is torn down.
TEST_P(Lifecycle, CallbacksArriveInOrder) {
  Journal journal;
  World world;
  engine::Time::setTimeScale(0.0f);  // no fixed steps unless a case asks for them
  GetParam().act(world, journal);
  EXPECT_EQ(journal.lines(), GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"CreatedActive",
     [](World& w, Journal& j) {
       // On an active object awake and onEnable run inside addComponent, while start waits for the
       // first step. The second step therefore adds only update and lateUpdate.
       w.scene().createObject("a").addComponent<Probe>("a", j);
       w.step();
       w.step();
     },
     {"a.awake", "a.onEnable", "a.start", "a.update", "a.lateUpdate", "a.update", "a.lateUpdate"}},
    {"CreatedInactiveActivatedLater",
     [](World& w, Journal& j) {
       GameObject& go = w.scene().createObject("a");
       // Must come before addComponent, which would otherwise wake the probe at once. The "--"
       // marker, first in the expected list, proves that nothing ran until activation.
       go.setActive(false);
       go.addComponent<Probe>("a", j);
       w.step();
       j.add("--");
       go.setActive(true);
       w.step();
     },
     {"--", "a.awake", "a.onEnable", "a.start", "a.update", "a.lateUpdate"}},
    {"DisabledAndEnabled",
     [](World& w, Journal& j) {
       auto& probe = w.scene().createObject("a").addComponent<Probe>("a", j);
       w.step();
       probe.setEnabled(false);
       w.step();
       // Enabling again repeats onEnable but neither awake nor start, which run once in a
       // behaviour's life.
       probe.setEnabled(true);
       w.step();
     },
     {"a.awake", "a.onEnable", "a.start", "a.update", "a.lateUpdate", "a.onDisable", "a.onEnable",
      "a.update", "a.lateUpdate"}},
    {"AddedDisabledNeverStartsUntilEnabled",
     [](World& w, Journal& j) {
       GameObject& go = w.scene().createObject("a");
       {
         // The scope holds the callbacks back until it closes, so setEnabled(false) lands before
         // onEnable could run. Awake still comes for a disabled behaviour; onEnable and start wait
         // until it is enabled.
         engine::Engine::BuildScope scope(w.engine());
         go.addComponent<Probe>("a", j).setEnabled(false);
       }
       w.step();
       j.add("--");
       go.getComponent<Probe>()->setEnabled(true);
       w.step();
     },
     {"a.awake", "--", "a.onEnable", "a.start", "a.update", "a.lateUpdate"}},
    {"ParentDeactivationReachesChildren",
     [](World& w, Journal& j) {
       GameObject& parent = w.scene().createObject("p");
       GameObject& child = w.scene().createObject("c", &parent.transform());
       child.addComponent<Probe>("c", j);
       // Drops the awake and onEnable lines already written by addComponent. No start follows,
       // because the parent goes inactive before the first step.
       j.take();
       parent.setActive(false);
       w.step();
       child.setActive(false);  // already inactive in the hierarchy: nothing
       parent.setActive(true);  // child stays inactive by itself
       w.step();
     },
     {"c.onDisable"}},
    {"DestroyedMidFrame",
     [](World& w, Journal& j) {
       GameObject& go = w.scene().createObject("a");
       go.addComponent<Probe>("a", j);
       w.step();
       j.take();
       engine::destroy(go);
       j.add("requested");
       w.step();
     },
     // Destroy takes effect at the end of the frame that asked for it.
     {"requested", "a.update", "a.lateUpdate", "a.onDisable", "a.onDestroy"}},
    {"ChildrenTornDownFirst",
     [](World& w, Journal& j) {
       GameObject& parent = w.scene().createObject("p");
       parent.addComponent<Probe>("p", j);
       w.scene().createObject("c", &parent.transform()).addComponent<Probe>("c", j);
       w.step();
       j.take();
       engine::destroy(parent);
       engine::destroy(parent);  // a second request is harmless
       // A step of zero time still runs update and lateUpdate and then carries out the destroys.
       // Both updates come before either lateUpdate, but the teardown finishes the child before it
       // touches the parent.
       w.engine().step(0);
     },
     {"p.update", "c.update", "p.lateUpdate", "c.lateUpdate", "c.onDisable", "c.onDestroy",
      "p.onDisable", "p.onDestroy"}},
    {"FixedStepsBeforeUpdate",
     [](World& w, Journal& j) {
       engine::Time::setTimeScale(1.0f);
       w.scene().createObject("a").addComponent<Probe>("a", j);
       // A frame as long as one fixed step gives exactly one fixedUpdate, and start has to precede
       // it as well as update.
       w.step(0.02);
     },
     {"a.awake", "a.onEnable", "a.start", "a.fixedUpdate", "a.update", "a.lateUpdate"}},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Engine, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Spawns a probe from its update: the newcomer wakes at once and starts next frame.
class Spawner : public Probe {
 public:
  using Probe::Probe;
  void update() override {
    Probe::update();
    if (spawned_) return;
    // Without this flag every later frame would spawn another "b" and the expected list would not
    // hold.
    spawned_ = true;
    // The builder runs inside instantiate, while this spawner is alive, so capturing this to reach
    // the journal is enough.
    engine::Prefab prefab("b",
                          [this](GameObject& root) { root.addComponent<Probe>("b", journal_); });
    engine::instantiate(prefab, {}, engine::identityRotation());
    journal_.add("instantiated");
  }

 private:
  bool spawned_ = false;
};

TEST(LifecycleTest, InstantiatedDuringUpdateStartsNextFrame) {
  Journal journal;
  World world;
  engine::Time::setTimeScale(0.0f);

  world.scene().createObject("a").addComponent<Spawner>("a", journal);
  world.step();
  world.step();
  // "b" wakes before instantiate returns, hence ahead of "instantiated", yet gets no lateUpdate in
  // that frame. In the second frame its start runs before any update, even that of "a".
  Lines expected = {"a.awake",    "a.onEnable",   "a.start",      "a.update", "b.awake",
                    "b.onEnable", "instantiated", "a.lateUpdate", "b.start",  "a.update",
                    "b.update",   "a.lateUpdate", "b.lateUpdate"};
  EXPECT_EQ(journal.lines(), expected);
}

TEST(LifecycleTest, SceneBuildAwakensAfterTheBuilderSetFields) {
  Journal journal;
  World world;

  struct Reader : engine::Behaviour {
    int value = 0;
    int seenInAwake = -1;
    void awake() override { seenInAwake = value; }
  };
  engine::SceneManager::registerScene("level", 1, [&](engine::Scene& scene) {
    // The value is assigned after addComponent has returned, so awake sees 7 only because
    // callbacks are held back while a scene is built. An early awake would record 0, and one that
    // never ran would leave -1.
    scene.createObject("r").addComponent<Reader>().value = 7;
  });
  engine::SceneManager::loadScene("level");
  EXPECT_EQ(world.scene().name(), "test");  // completes at the end of the frame
  world.step();
  // Must be an ASSERT: if the load had not completed, the lookup below could yield null and be
  // dereferenced.
  ASSERT_EQ(world.scene().name(), "level");
  EXPECT_EQ(world.find("r")->getComponent<Reader>()->seenInAwake, 7);
}

TEST(LifecycleTest, SceneLoadDestroysOldObjectsAndKeepsPersistentOnes) {
  Journal journal;
  World world;

  engine::SceneManager::registerScene("menu", 0, [&](engine::Scene& scene) {
    scene.createObject("m").addComponent<Probe>("m", journal);
  });
  engine::SceneManager::registerScene("level", 1, [](engine::Scene&) {});
  GameObject& keeper = world.scene().createObject("keeper");
  keeper.addComponent<Probe>("k", journal);
  engine::dontDestroyOnLoad(keeper);
  GameObject& doomed = world.scene().createObject("doomed");
  doomed.addComponent<Probe>("d", journal);
  // A Ref reads as null once its object is destroyed, so it can be tested after the load, where a
  // plain pointer would dangle.
  engine::Ref<GameObject> doomedRef(&doomed);

  engine::SceneManager::loadScene(0);
  world.step();
  EXPECT_FALSE(doomedRef);
  EXPECT_EQ(world.scene().buildIndex(), 0);
  // Clears the lines of the first load, so the checks at the end speak only of the second one.
  journal.take();

  engine::SceneManager::loadSceneAsync("level");
  world.step();
  EXPECT_EQ(world.scene().name(), "menu");  // async: end of the next frame
  world.step();
  EXPECT_EQ(world.scene().name(), "level");
  EXPECT_NE(world.find("keeper"), nullptr);
  EXPECT_EQ(world.find("m"), nullptr);
  Lines lines = journal.take();
  // The menu's own object is torn down with its scene, while the keeper, marked before the first
  // load, passes through both loads without an onDestroy.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "m.onDestroy"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "k.onDestroy"), lines.end());
}

TEST(LifecycleTest, AnUnknownSceneIsRefusedWhenAskedForAndNothingChanges) {
  World world;
  engine::SceneManager::registerScene("level", 1, [](engine::Scene&) {});
  EXPECT_THROW(engine::SceneManager::loadScene("nowhere"), engine::UsageError);
  // Only index 1 is registered here, so 7 is refused just like an unknown name.
  EXPECT_THROW(engine::SceneManager::loadScene(7), engine::UsageError);
  EXPECT_THROW(engine::SceneManager::loadSceneAsync("nowhere"), engine::UsageError);
  EXPECT_THROW(world.engine().loadSceneNow("nowhere"), engine::UsageError);
  // The refused requests must leave no load pending, or a later step would act on it.
  EXPECT_FALSE(engine::SceneManager::isLoading());

  // Asked for from a callback, the error is logged with the object and the frame goes on.
  struct Loader : engine::Behaviour {
    void update() override { engine::SceneManager::loadScene("nowhere"); }
  };
  world.scene().createObject("loader").addComponent<Loader>();
  world.step();
  EXPECT_EQ(world.scene().name(), "test");
  EXPECT_TRUE(world.logContains("'loader'"));
  EXPECT_TRUE(world.logContains("scene 'nowhere' couldn't be loaded"));
}

TEST(LifecycleTest, LoadingNowIsRefusedDuringAFrame) {
  World world;
  engine::SceneManager::registerScene("level", 1, [](engine::Scene&) {});
  // Replacing the scene from an update would delete the caller under its own feet.
  struct Impatient : engine::Behaviour {
    // The UsageError leaves update and is logged by the engine, so the test looks for its text in
    // the log instead of expecting a throw.
    void update() override { engine::Engine::require().loadSceneNow("level"); }
  };
  // Held as a Ref so that the check after the step can tell whether the caller survived.
  engine::Ref<GameObject> caller = &world.scene().createObject("caller");
  caller->addComponent<Impatient>();
  world.step();
  EXPECT_EQ(world.scene().name(), "test");
  EXPECT_TRUE(caller);
  EXPECT_TRUE(world.logContains("only between frames"));
}

}  // namespace
