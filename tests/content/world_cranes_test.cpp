/*
 * Plays a dog level's crane intro for both kinds of crane, either to its end or cut short by the
 * skip button, and checks what is handed to play. CraneStage builds the level, HUD and crane; the
 * test then steps the world and reads the stage's references. MConstants::startgame marks the end
 * of the intro: it must be false after the first moments and true after the skip or the drop. One
 * more step lets the hand-over show in cameras, buttons and vehicles.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/builders/Widgets.h"
#include "content/world/Cranes.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "world_stage.h"

using namespace game::content;
using engine::GameObject;
using engine::testkit::World;
using game::MConstants;
using world_stage::kStep;
using world_stage::Road;

namespace {

enum class Kind { Clip, Working };
constexpr int kCrate = 3;  // the level's dog kind

// A dog level whose crane stands at (40, 0, 40) facing east, with the crane's set built
// under the level, a skip button and one HUD button on a canvas of their own.
struct CraneStage {
  // The level's fields are filled before the crane is added and the wake comes last, so what runs
  // on waking finds the marker, the dog lists and the HUD links in place.
  CraneStage(World& world, Kind kind) : road(world) {
    game::Level& level = *road.level;
    level.dogLevel = true;
    level.goodType = static_cast<game::GOODS_TYPES>(kCrate);
    level.Cranecameras = {true, false, false};
    GameObject& marker = addMarker(level.gameObject(), "CranePosition",
                                   {.position = {40, 0, 40}, .euler = {0, 90, 0}});
    level.Craneposition = &marker;
    level.dogPosition = &marker;
    // The walkable dog and its parked vehicle of a dog level, which never walks here.
    GameObject& dog = addChild(*road.root, "Dog");
    dog.setActive(false);
    road.m.levels->dogs.emplace_back(&dog);
    GameObject& parked = addChild(*road.root, "Parked");
    parked.setActive(false);
    road.m.levels->dummyCars.emplace_back(&parked);

    GameObject& hud = addCanvas(world.scene(), "CraneHud");
    engine::Button& skip = addButton(hud, "Skip", {1100, 40, 140, 60});
    // Starts hidden, so finding it active after the first run shows that the intro turned it on.
    skip.gameObject().setActive(false);
    engine::Button& pause = addButton(hud, "Pause", {40, 40, 80, 80});
    pauseImage = &pause.gameObject().addComponent<engine::Image>("pause");
    CraneLinks links{.skipButton = &skip,
                     .vehicleCamera = &road.m.camera->gameObject(),
                     .hudButtons = {&pause},
                     .displayCars = {displayCar("Display0"), displayCar("Display1")}};
    if (kind == Kind::Clip) {
      clip = addClipCrane(level.gameObject(), "Crane", {}, {}, links);
      root = &clip.crane->gameObject();
    } else {
      working = addWorkingCrane(level.gameObject(), "Crane", {}, {}, links);
      root = &working.owner->gameObject();
    }
    skipButton = &skip.gameObject();
    road.m.wake();
  }
  static engine::Prefab displayCar(std::string name) {
    return engine::Prefab(std::move(name), [](GameObject& car) {
      car.addComponent<engine::BoxCollider>(glm::vec3(1.8f, 1.2f, 4.0f), glm::vec3(0, 0.6f, 0));
    });
  }
  // Where the level's crate is when it is let go, once it is.
  void watchTheDrop() {
    // One of the two reference sets is filled, by the kind built; an unset clip.crane means the
    // working crane's goods are the crate to watch.
    GameObject* crate = clip.crane ? clip.crate.get() : working.work->activeGoods.get();
    // A Rigidbody on the crate is taken as the moment of release. The !dropped test keeps the
    // first position, so later polls during the fall do not overwrite it.
    if (!dropped && crate && crate->getComponent<engine::Rigidbody>()) {
      dropped = crate->transform().position();
    }
  }
  int players() const { return static_cast<int>(engine::findGameObjectsWithTag("Player").size()); }
  // Finds the child by name and dereferences it unchecked, so i must be 0 or 1, the two display
  // cars linked above.
  GameObject& displayed(int i) const {
    return root->transform().find("DisplayCar" + std::to_string(i))->gameObject();
  }

  Road road;
  ClipCraneRefs clip;
  WorkingCraneRefs working;
  GameObject* root = nullptr;
  GameObject* skipButton = nullptr;
  engine::Image* pauseImage = nullptr;
  std::optional<glm::vec3> dropped;
};

struct CraneCase {
  const char* name;
  Kind kind;
  bool skipped;
};
void PrintTo(const CraneCase& c, std::ostream* os) { *os << c.name; }

class CraneSets : public ::testing::TestWithParam<CraneCase> {};

TEST_P(CraneSets, LoadTheLevelsCrateAndHandOverToPlay) {
  const CraneCase& c = GetParam();
  World world;
  CraneStage stage(world, c.kind);
  world.runFor(0.1, kStep);
  // The crane was added with a default pose, so standing at (40, 0, 40) shows that it took its
  // place from the level's marker.
  EXPECT_NEAR(glm::distance(stage.root->transform().position(), glm::vec3(40, 0, 40)), 0.0f, 1e-4f);
  EXPECT_TRUE(stage.skipButton->activeSelf());
  EXPECT_FALSE(stage.road.m.camera->gameObject().activeSelf());
  EXPECT_TRUE(stage.displayed(0).activeSelf()) << "the garage's vehicle 1";
  EXPECT_FALSE(stage.displayed(1).activeSelf());
  EXPECT_TRUE(stage.root->transform().find("CraneCamera0")->gameObject().activeSelf());
  EXPECT_FALSE(stage.root->transform().find("CraneCamera1")->gameObject().activeSelf());
  EXPECT_FALSE(MConstants::startgame);

  if (c.skipped) {
    world.click("CraneHud/Skip");
    EXPECT_TRUE(MConstants::startgame);
  } else {
    // The crate is sampled before the flag is read, so a release in the very step that starts the
    // game is still recorded.
    ASSERT_TRUE(world.runUntil(
        [&] {
          stage.watchTheDrop();
          return MConstants::startgame;
        },
        15.0, kStep));
    ASSERT_TRUE(stage.dropped) << "the crate was never let go";
    glm::vec3 car = stage.displayed(0).transform().position();
    // Measured over x and z alone, so the height of the release does not count.
    EXPECT_LT(glm::distance(glm::vec2(stage.dropped->x, stage.dropped->z), glm::vec2(car.x, car.z)),
              1.0f)
        << "let go over the display vehicle";
  }
  world.step(kStep);
  EXPECT_FALSE(stage.skipButton->activeSelf());
  EXPECT_TRUE(stage.road.m.camera->gameObject().activeSelf());
  EXPECT_FALSE(stage.displayed(0).activeSelf());
  if (c.kind == Kind::Clip) {
    EXPECT_EQ(stage.players(), 1);
    EXPECT_TRUE(stage.pauseImage->enabled());
  } else {
    EXPECT_TRUE(stage.root->transform().find("DummyCrane")->gameObject().activeSelf());
    EXPECT_FALSE(stage.working.work->gameObject().activeSelf());
    if (!c.skipped) {
      EXPECT_EQ(stage.working.crates->transform().childCount(), 6)
          << "the dropped crate is cleared";
    }
  }
}

const CraneCase kCranes[] = {
    {"ClipPlayedThrough", Kind::Clip, false},
    {"ClipSkipped", Kind::Clip, true},
    {"WorkingPlayedThrough", Kind::Working, false},
    {"WorkingSkipped", Kind::Working, true},
};

INSTANTIATE_TEST_SUITE_P(WorldContent, CraneSets, ::testing::ValuesIn(kCranes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
