/*
 * Exercises the scene-building helpers in two ways: through a small demo scene that works, and
 * through calls that must be refused. In the demo, buttons, a toggle, a slider and a trigger
 * volume act on a Gate component, which logs each operation as a line of text that the tests
 * compare. The refusal cases run against a small stage and check the exact error text as well as
 * that the scene gained no object. A last test checks that a prefab keeps its own copy of the
 * definition it was made from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "content/builders/Bindings.h"
#include "content/builders/Markers.h"
#include "content/builders/Prefabs.h"
#include "content/builders/Triggers.h"
#include "content/builders/Widgets.h"
#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/physics/physics.h"
#include "platform/testkit/world.h"
#include "platform/ui/hit_test.h"

using namespace game::content;
using engine::GameObject;
using engine::testkit::World;
using Lines = std::vector<std::string>;

namespace {

// Non-finite inputs for the refusal cases, whose expected messages spell them nan and inf.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// What the demo scene's widgets and its trigger volume act on; every operation leaves a line.
class Gate : public engine::Behaviour {
 public:
  // Kept in call order and compared as a whole list, so a repeated or unexpected operation fails a
  // test just as a missing one does.
  Lines calls;
  // Linked by buildDemo only after the panel exists; Open uses it unchecked, so no tap may come
  // earlier.
  engine::Ref<engine::Text> status;

  void Open() {
    calls.push_back("Open");
    status->setText("OPEN");
  }
  void Pick(int number) { calls.push_back("Pick " + std::to_string(number)); }
  void Sound(bool on) { calls.push_back(on ? "Sound on" : "Sound off"); }
  // A stream is used because std::to_string would write 0.25 as 0.250000, while the expected line
  // is "Volume 0.25".
  void Volume(float value) {
    std::ostringstream line;
    line << "Volume " << value;
    calls.push_back(line.str());
  }
  void onTriggerEnter(engine::Collider& other) override {
    calls.push_back("enter " + other.gameObject().tag());
  }
};

// The demo scene in areas, laid out as the game's scene builders are: each area builds
// under its parent and hands back what the others link to.
engine::Ref<engine::Text> buildPanel(GameObject& canvas, Gate& gate) {
  // Rectangles are x, y, width, height. Those of the children are in canvas coordinates, not
  // relative to the panel: Open covers x 390 to 630 and y 260 to 340, which is why a tap at 400,
  // 270 finds it.
  GameObject& panel = addPanel(canvas, "Panel", {340, 160, 600, 400}, "panel");
  engine::Text& status = addText(panel, "Status", {390, 180, 500, 60}, "CLOSED");
  addButton(panel, "Open", {390, 260, 240, 80}, call(gate, &Gate::Open));
  // The 2 is bound here, since a button has no value of its own to pass; the toggle and slider
  // below hand over theirs.
  addButton(panel, "Second", {650, 260, 240, 80}, call(gate, &Gate::Pick, 2));
  addToggle(panel, "Sound", {390, 360, 80, 80}, true, call(gate, &Gate::Sound));
  // Range 0 to 1, starting at 0.5. A test later sets 0.25, which differs from the start and so
  // counts as a change.
  addSlider(panel, "Volume", {500, 380, 390, 40}, 0.0f, 1.0f, 0.5f, call(gate, &Gate::Volume));
  return &status;
}

Gate& buildLevel(engine::Scene& scene) {
  GameObject& level = addRoot(scene, "Level");
  level.transform().setPosition({100, 0, 0});  // poses below are the level's own
  addMarker(level, "Start", {.position = {0, 0, -6}, .euler = {0, 90, 0}});
  engine::BoxCollider& volume =
      addTrigger(level, "Gate", {.tag = "Finish", .layer = 8, .size = {4, 2, 1}});
  // Gate goes on the object that carries the collider, so the volume's onTriggerEnter reaches it.
  return volume.gameObject().addComponent<Gate>();
}

// The level comes first because the panel's widgets bind to its Gate; the status text is then
// linked back, closing the circle between the two areas.
void buildDemo(engine::Scene& scene) {
  Gate& gate = buildLevel(scene);
  gate.status = buildPanel(addCanvas(scene, "Canvas"), gate);
}

// Loads the demo scene afresh for each test. The scene owns the Gate, so the raw pointer is good
// only until the scene or the component is destroyed.
class DemoScene : public ::testing::Test {
 protected:
  DemoScene() {
    world.engine().registerScene("demo", 1, buildDemo);
    world.engine().loadSceneNow("demo");
    // Looked up by path because a registered builder returns nothing to its caller.
    gate = world.find("Level/Gate")->getComponent<Gate>();
  }

  World world;
  Gate* gate = nullptr;
};

TEST_F(DemoScene, ATapReachesTheBoundOperationThroughThePanel) {
  EXPECT_EQ(engine::buttonAt({400, 270}),
            world.find("Canvas/Panel/Open")->getComponent<engine::Button>());
  EXPECT_EQ(engine::buttonAt({400, 500}), nullptr);  // on the panel's backdrop, off any button
  world.click("Canvas/Panel/Open");
  EXPECT_EQ(gate->calls, Lines{"Open"});
  EXPECT_EQ(world.find("Canvas/Panel/Status")->getComponent<engine::Text>()->text(), "OPEN");
}

TEST_F(DemoScene, ABodyEnteringTheTriggerVolumeIsReported) {
  GameObject& start = *world.find("Level/Start");
  // The marker's local z of -6 is added to the level's position of 100, 0, 0.
  EXPECT_EQ(start.transform().position(), glm::vec3(100, 0, -6));
  EXPECT_NEAR(start.transform().eulerAngles().y, 90.0f, 1e-3f);
  GameObject& volume = gate->gameObject();
  EXPECT_EQ(volume.tag(), "Finish");
  EXPECT_EQ(volume.layer(), 8);
  // No position was given in the trigger's definition, so it sits at the level's own origin.
  EXPECT_EQ(volume.transform().position(), glm::vec3(100, 0, 0));
  EXPECT_TRUE(volume.getComponent<engine::BoxCollider>()->isTrigger());

  GameObject& car = world.scene().createObject("Car");
  car.setTag("Player");
  car.transform().setPosition(start.transform().position());
  car.addComponent<engine::SphereCollider>(0.5f);
  auto& body = car.addComponent<engine::Rigidbody>();
  // Without gravity the car keeps the height of the volume on its way through.
  body.setUseGravity(false);
  body.setVelocity({0, 0, 10});
  // At 10 units a second the car goes from z -6 to about 4, through the volume at z 0 and out
  // again; one entry line is expected for the whole pass.
  world.runFor(1.0);
  EXPECT_EQ(gate->calls, Lines{"enter Player"});
}

TEST_F(DemoScene, ATapAfterTheBoundComponentIsGoneIsLoggedAndHarmless) {
  // The button outlives the component it is bound to. The tap must end in a log entry naming the
  // button's path, with no exception escaping from click; gate must not be used after this.
  engine::destroy(*gate);
  world.step();
  world.click("Canvas/Panel/Open");
  EXPECT_TRUE(world.logContains("Exception in Button.onClick on 'Canvas/Panel/Open'"));
  EXPECT_TRUE(world.logContains("has been destroyed"));
}

struct ChangeCase {
  const char* name;
  std::function<void(World&)> act;
  Lines calls;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// Combines the loaded demo scene with a parameter, so each case starts from the same widget states
// and an empty call list.
class WidgetChanges : public DemoScene, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(WidgetChanges, ReachTheirOperationsWithTheirValues) {
  GetParam().act(world);
  EXPECT_EQ(gate->calls, GetParam().calls);
}

// The path must name an existing object that has a W, as neither lookup is checked.
template <class W>
W& widget(World& w, const char* path) {
  return *w.find(path)->getComponent<W>();
}

// The toggle is built switched on, so a click reports "Sound off", while setting it to true
// changes nothing and leaves the list empty. The first case shows that giving widgets their
// starting values does not count as a change.
const ChangeCase kChanges[] = {
    {"BuildingRunsNoOperation", [](World&) {}, {}},
    {"ButtonWithAnArgument", [](World& w) { w.click("Canvas/Panel/Second"); }, {"Pick 2"}},
    {"ToggleHandsOverItsNewState", [](World& w) { w.click("Canvas/Panel/Sound"); }, {"Sound off"}},
    {"ToggleSetToItsOwnStateRunsNothing",
     [](World& w) { widget<engine::Toggle>(w, "Canvas/Panel/Sound").setIsOn(true); },
     {}},
    {"SliderHandsOverItsValue",
     [](World& w) { widget<engine::Slider>(w, "Canvas/Panel/Volume").setValue(0.25f); },
     {"Volume 0.25"}},
};

INSTANTIATE_TEST_SUITE_P(Content, WidgetChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// The objects every refusal below is tried against: a canvas with a panel, and a level.
struct Stage {
  // Members are initialized in the order they are declared below, so canvas has to stay ahead of
  // panel, which is built under it.
  explicit Stage(World& w)
      : canvas(addCanvas(w.scene(), "Canvas")),
        panel(addPanel(canvas, "Panel")),
        level(addRoot(w.scene(), "Level")) {}
  GameObject& canvas;
  GameObject& panel;
  GameObject& level;
};

struct RefusalCase {
  const char* name;
  std::function<void(World&, Stage&)> act;
  const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheHelperTheObjectAndTheFieldAndMakeNothing) {
  World world;
  Stage stage(world);
  // Counted after the stage is built, so a difference at the end can only come from the refused
  // call, for instance an object made before its arguments were checked.
  std::size_t objects = world.scene().objects().size();
  try {
    GetParam().act(world, stage);
    FAIL() << "accepted";
  } catch (const engine::UsageError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
  EXPECT_EQ(world.scene().objects().size(), objects);
}

// A valid rectangle, so that cases about other arguments fail for the intended reason alone.
constexpr engine::Rect kRect{10, 10, 100, 40};

// Copies the tag onto the root, which lets a test see which definition a copy was built from.
void buildBeacon(GameObject& root, const TriggerDef& def) { root.setTag(def.tag); }

// Each case breaks one rule. Messages from a helper give the parent's full path, as in
// 'Canvas/Panel', while faults within a trigger definition are reported by TriggerDef.check with
// no parent. A canvas is a root object, so its taken name is reported by Markers.addRoot.
const RefusalCase kRefusals[] = {
    {"EmptyName", [](World&, Stage& s) { addText(s.canvas, "", kRect, "x"); },
     "Widgets.addText on 'Canvas': name is empty"},
    {"SlashInName", [](World&, Stage& s) { addButton(s.canvas, "Play/Now", kRect, [] {}); },
     "Widgets.addButton on 'Canvas': name 'Play/Now' has a '/', which separates objects in paths"},
    {"NameTakenBySibling", [](World&, Stage& s) { addImage(s.canvas, "Panel", kRect); },
     "Widgets.addImage on 'Canvas': name 'Panel' is taken"},
    {"RootNameTaken", [](World& w, Stage&) { addCanvas(w.scene(), "Level"); },
     "Markers.addRoot: name 'Level' is taken"},
    {"NegativeWidth",
     [](World&, Stage& s) {
       // Only the width is wrong; by the expected message, 0 would still be accepted.
       addText(s.panel, "T", {0, 0, -5, 10}, "");
     },
     "Widgets.addText on 'Canvas/Panel': rect.width is -5, must be 0 or more"},
    {"RectNotANumber",
     [](World&, Stage& s) {
       addPanel(s.canvas, "P", {kNaN, 0, 1, 1});
     },
     "Widgets.addPanel on 'Canvas': rect.x is nan, must be finite"},
    {"WidgetOutsideACanvas", [](World&, Stage& s) { addText(s.level, "Timer", kRect, "01 : 30"); },
     "Widgets.addText on 'Level': parent is under no canvas"},
    {"ButtonBoundToNothing",
     [](World&, Stage& s) { addButton(s.canvas, "B", kRect, std::function<void()>{}); },
     "Widgets.addButton on 'Canvas': onClick is empty"},
    {"SliderWithoutRange", [](World&, Stage& s) { addSlider(s.canvas, "S", kRect, 1, 1, 1); },
     "Widgets.addSlider on 'Canvas': maxValue is 1, must be above 1"},
    {"SliderValueOutsideItsRange",
     [](World&, Stage& s) { addSlider(s.canvas, "S", kRect, 0, 1, 2); },
     "Widgets.addSlider on 'Canvas': value is 2, must be 0 to 1"},
    {"TriggerLayerOutOfRange", [](World&, Stage& s) { addTrigger(s.level, "T", {.layer = 32}); },
     "TriggerDef.check: layer is 32, must be 0 to 31"},
    {"FlatTrigger",
     [](World&, Stage& s) {
       // Unlike a widget's width, a trigger's size may not be 0: the message asks for more than 0.
       addTrigger(s.level, "T", {.size = {4, 0, 1}});
     },
     "TriggerDef.check: size.y is 0, must be above 0"},
    {"UntaggedTrigger", [](World&, Stage& s) { addTrigger(s.level, "T", {.tag = ""}); },
     "TriggerDef.check: tag is empty"},
    {"TriggerNameTaken", [](World&, Stage& s) { addTrigger(s.canvas, "Panel", {}); },
     "Triggers.addTrigger on 'Canvas': name 'Panel' is taken"},
    {"MarkerAtInfinity",
     [](World&, Stage& s) {
       addMarker(s.level, "M", {.position = {0, kInf, 0}});
     },
     "Markers.addMarker on 'Level': pose.position.y is inf, must be finite"},
    {"PrefabFromABadDefinition",
     [](World&, Stage&) { makePrefab("Beacon", TriggerDef{.layer = -1}, buildBeacon); },
     "TriggerDef.check: layer is -1, must be 0 to 31"},
};

INSTANTIATE_TEST_SUITE_P(Content, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefabFromDefinition, EveryCopyIsBuiltFromTheDefinitionAsItWasWhenMade) {
  World world;
  TriggerDef def{.tag = "Coin"};
  engine::Prefab beacon = makePrefab("Beacon", def, buildBeacon);
  // Changing the caller's definition after the prefab is made must not reach the copies; a prefab
  // that merely referred to def would give "Changed".
  def.tag = "Changed";
  EXPECT_EQ(engine::instantiate(beacon).tag(), "Coin");
  EXPECT_EQ(engine::instantiate(beacon).tag(), "Coin");
}

}  // namespace
