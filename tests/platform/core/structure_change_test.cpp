// Changes to the hierarchy made from inside lifecycle callbacks: while the engine walks
// an object's children, one of them moves, destroys, deactivates or activates a sibling.
// No sibling may be skipped and no callback may run twice.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/core/probe.h"
#include "platform/testkit/world.h"

using engine::GameObject;
using engine::testkit::World;
using mwtest::Journal;
using Lines = std::vector<std::string>;

namespace {

// Records the lifecycle callbacks only, and runs its hook inside the first call of the
// callback it is set for.
class Sibling : public engine::Behaviour {
 public:
  Sibling(std::string label, Journal& journal) : label_(std::move(label)), journal_(journal) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

  std::string hookIn;
  std::function<void()> hook;

 private:
  void note(const std::string& callback) {
    journal_.add(label_ + "." + callback);
    if (hook && hookIn == callback) std::exchange(hook, {})();
  }
  std::string label_;
  Journal& journal_;
};

// p with the children a, b, c and d; d is inactive by itself. b acts on the others.
struct Family {
  GameObject* p;
  std::map<std::string, GameObject*> child;
  Sibling* b;
};

Family makeFamily(World& w, Journal& j, bool parentActive) {
  Family f;
  f.p = &w.scene().createObject("p");
  f.p->setActive(parentActive);
  for (const char* label : {"a", "b", "c", "d"}) {
    GameObject& go = w.scene().createObject(label, &f.p->transform());
    if (std::string(label) == "d") go.setActive(false);
    auto& sibling = go.addComponent<Sibling>(label, j);
    if (std::string(label) == "b") f.b = &sibling;
    f.child[label] = &go;
  }
  return f;
}

// "x on", "x off" or "x gone" per child; "x broken" when the object's active state or
// its behaviour's disagrees with its parents.
std::string stateOf(const std::string& label, const engine::Ref<GameObject>& ref) {
  GameObject* go = ref.get();
  if (!go) return label + " gone";
  engine::Transform* parent = go->transform().parent();
  bool expected = go->activeSelf() && (!parent || parent->gameObject().activeInHierarchy());
  auto* sibling = go->getComponent<Sibling>();
  bool consistent = go->activeInHierarchy() == expected &&
                    sibling->isActiveAndEnabled() == go->activeInHierarchy();
  if (!consistent) return label + " broken";
  return label + (go->activeInHierarchy() ? " on" : " off");
}

enum class Trigger { Awake, OnEnable, OnDisable, OnDestroy };
enum class Act {
  MoveSelfToRoot,
  MoveEarlierSiblingToRoot,
  DestroySibling,
  DeactivateSibling,
  ActivateSibling
};

struct StructureCase {
  const char* name;
  Trigger trigger;
  Act act;
  Lines expected;  // the callbacks, then "error" per logged error, then the children's state
};
void PrintTo(const StructureCase& c, std::ostream* os) { *os << c.name; }

std::function<void()> actionFor(Act act, Family& f) {
  switch (act) {
    case Act::MoveSelfToRoot:
      return [&f] { f.child["b"]->transform().setParent(nullptr); };
    case Act::MoveEarlierSiblingToRoot:
      return [&f] { f.child["a"]->transform().setParent(nullptr); };
    case Act::DestroySibling:
      return [&f] { engine::destroy(*f.child["c"]); };
    case Act::DeactivateSibling:
      return [&f] { f.child["c"]->setActive(false); };
    case Act::ActivateSibling:
      return [&f] { f.child["d"]->setActive(true); };
  }
  return {};
}

class StructureChange : public ::testing::TestWithParam<StructureCase> {};

TEST_P(StructureChange, NoSiblingSkippedNoCallbackTwice) {
  const StructureCase& c = GetParam();
  Journal journal;
  World world;
  engine::Time::setTimeScale(0.0f);

  // Awake needs a parent that was never active; the others start from an awake family.
  Family f = makeFamily(world, journal, c.trigger != Trigger::Awake);
  if (c.trigger == Trigger::OnEnable) f.p->setActive(false);
  std::map<std::string, engine::Ref<GameObject>> refs;
  for (auto& [label, go] : f.child) refs[label] = go;
  journal.take();

  static const char* const kCallbacks[] = {"awake", "onEnable", "onDisable", "onDestroy"};
  f.b->hookIn = kCallbacks[static_cast<int>(c.trigger)];
  f.b->hook = actionFor(c.act, f);
  switch (c.trigger) {
    case Trigger::Awake:
    case Trigger::OnEnable:
      f.p->setActive(true);
      break;
    case Trigger::OnDisable:
      f.p->setActive(false);
      break;
    case Trigger::OnDestroy:
      engine::destroy(*f.p);
      break;
  }
  world.step();  // deferred destroys

  for (const auto& entry : world.logEntries()) {
    if (entry.level == engine::LogLevel::Error) journal.add("error");
  }
  for (const auto& [label, ref] : refs) journal.add(stateOf(label, ref));
  EXPECT_EQ(journal.lines(), c.expected);
}

const StructureCase kCases[] = {
    // From onDisable, while the parent goes inactive.
    {"OnDisableMovesItselfToTheRoot",
     Trigger::OnDisable,
     Act::MoveSelfToRoot,
     {"a.onDisable", "b.onDisable", "b.onEnable", "c.onDisable", "a off", "b on", "c off",
      "d off"}},
    {"OnDisableMovesAnEarlierSiblingToTheRoot",
     Trigger::OnDisable,
     Act::MoveEarlierSiblingToRoot,
     {"a.onDisable", "b.onDisable", "a.onEnable", "c.onDisable", "a on", "b off", "c off",
      "d off"}},
    {"OnDisableDestroysASibling",
     Trigger::OnDisable,
     Act::DestroySibling,
     {"a.onDisable", "b.onDisable", "c.onDisable", "c.onDestroy", "a off", "b off", "c gone",
      "d off"}},
    {"OnDisableDeactivatesASibling",
     Trigger::OnDisable,
     Act::DeactivateSibling,
     {"a.onDisable", "b.onDisable", "c.onDisable", "a off", "b off", "c off", "d off"}},
    {"OnDisableActivatesASibling",
     Trigger::OnDisable,
     Act::ActivateSibling,
     {"a.onDisable", "b.onDisable", "c.onDisable", "a off", "b off", "c off", "d off"}},
    // From onEnable, while the parent comes back.
    {"OnEnableMovesItselfToTheRoot",
     Trigger::OnEnable,
     Act::MoveSelfToRoot,
     {"a.onEnable", "b.onEnable", "c.onEnable", "a on", "b on", "c on", "d off"}},
    {"OnEnableMovesAnEarlierSiblingToTheRoot",
     Trigger::OnEnable,
     Act::MoveEarlierSiblingToRoot,
     {"a.onEnable", "b.onEnable", "c.onEnable", "a on", "b on", "c on", "d off"}},
    {"OnEnableDestroysASibling",
     Trigger::OnEnable,
     Act::DestroySibling,
     {"a.onEnable", "b.onEnable", "c.onEnable", "c.onDisable", "c.onDestroy", "a on", "b on",
      "c gone", "d off"}},
    {"OnEnableDeactivatesASibling",
     Trigger::OnEnable,
     Act::DeactivateSibling,
     {"a.onEnable", "b.onEnable", "a on", "b on", "c off", "d off"}},
    {"OnEnableActivatesASibling",
     Trigger::OnEnable,
     Act::ActivateSibling,
     {"a.onEnable", "b.onEnable", "d.awake", "d.onEnable", "c.onEnable", "a on", "b on", "c on",
      "d on"}},
    // From awake, while a parent that was never active wakes its children.
    {"AwakeMovesItselfToTheRoot",
     Trigger::Awake,
     Act::MoveSelfToRoot,
     {"a.awake", "a.onEnable", "b.awake", "b.onEnable", "c.awake", "c.onEnable", "a on", "b on",
      "c on", "d off"}},
    {"AwakeMovesAnEarlierSiblingToTheRoot",
     Trigger::Awake,
     Act::MoveEarlierSiblingToRoot,
     {"a.awake", "a.onEnable", "b.awake", "b.onEnable", "c.awake", "c.onEnable", "a on", "b on",
      "c on", "d off"}},
    {"AwakeDestroysASibling",
     Trigger::Awake,
     Act::DestroySibling,
     {"a.awake", "a.onEnable", "b.awake", "b.onEnable", "c.awake", "c.onEnable", "c.onDisable",
      "c.onDestroy", "a on", "b on", "c gone", "d off"}},
    {"AwakeDeactivatesASibling",
     Trigger::Awake,
     Act::DeactivateSibling,
     {"a.awake", "a.onEnable", "b.awake", "b.onEnable", "a on", "b on", "c off", "d off"}},
    {"AwakeActivatesASibling",
     Trigger::Awake,
     Act::ActivateSibling,
     {"a.awake", "a.onEnable", "b.awake", "d.awake", "d.onEnable", "b.onEnable", "c.awake",
      "c.onEnable", "a on", "b on", "c on", "d on"}},
    // From onDestroy, while the parent is torn down: moving an object that is being
    // destroyed is refused (one error line) and every sibling still goes.
    {"OnDestroyMovesItselfToTheRoot",
     Trigger::OnDestroy,
     Act::MoveSelfToRoot,
     {"a.onDisable", "a.onDestroy", "b.onDisable", "b.onDestroy", "c.onDisable", "c.onDestroy",
      "error", "a gone", "b gone", "c gone", "d gone"}},
    {"OnDestroyMovesAnEarlierSiblingToTheRoot",
     Trigger::OnDestroy,
     Act::MoveEarlierSiblingToRoot,
     {"a.onDisable", "a.onDestroy", "b.onDisable", "b.onDestroy", "c.onDisable", "c.onDestroy",
      "error", "a gone", "b gone", "c gone", "d gone"}},
    {"OnDestroyDestroysASibling",
     Trigger::OnDestroy,
     Act::DestroySibling,
     {"a.onDisable", "a.onDestroy", "b.onDisable", "b.onDestroy", "c.onDisable", "c.onDestroy",
      "a gone", "b gone", "c gone", "d gone"}},
    {"OnDestroyDeactivatesASibling",
     Trigger::OnDestroy,
     Act::DeactivateSibling,
     {"a.onDisable", "a.onDestroy", "b.onDisable", "b.onDestroy", "c.onDisable", "c.onDestroy",
      "a gone", "b gone", "c gone", "d gone"}},
    {"OnDestroyActivatesASibling",
     Trigger::OnDestroy,
     Act::ActivateSibling,
     {"a.onDisable", "a.onDestroy", "b.onDisable", "b.onDestroy", "d.awake", "d.onEnable",
      "c.onDisable", "c.onDestroy", "d.onDisable", "d.onDestroy", "a gone", "b gone", "c gone",
      "d gone"}},
};

INSTANTIATE_TEST_SUITE_P(Engine, StructureChange, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
