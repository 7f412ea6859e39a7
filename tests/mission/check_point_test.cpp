/*
 * Moves vehicles through checkpoints and related road objects in a small mission scene and checks
 * what a pass changes: the point shown, the revive place, the pick-up sound and the end of the
 * mission. Tests with a mission scene choose the mission, build the scene with its points and
 * rivals, call wake() and run time before a vehicle is moved. Route points hand over to each other
 * through nextPoint, while the shared checkpoints object keeps resetPoint, the place to revive at,
 * and targetCheckPoint, the place ahead.
 */
#include <gtest/gtest.h>

#include "mission/CheckPoint.h"
#include "mission/CheckPointFreeMood.h"
#include "mission/CreateCheckPoint.h"
#include "mission/IndicatorController.h"
#include "mission/StartHider.h"
#include "mission/mission_scene.h"
#include "platform/physics/sphere_collider.h"

using engine::GameObject;
using engine::testkit::World;
using game::CheckPoint;
using game::MConstants;
using mwtest::MissionScene;
using mwtest::passThrough;
using mwtest::routePoint;

namespace {

// A level with the route start -> middle -> finish, 30 m apart along z.
struct Route {
  // Each point leads to the next through nextPoint. The finish has no further point, so its link
  // goes to the celebration, which starts hidden and is shown on arrival. Its InnerNextPoint is an
  // arrow that starts shown and is hidden on arrival.
  Route(World& world, MissionScene& m) : level(m.addLevel({0, 0, -30})) {
    engine::Scene& s = world.scene();
    engine::Transform* parent = &level.transform();
    start = &routePoint(s, parent, "Start", {0, 0, 0}).addComponent<CheckPoint>();
    middle = &routePoint(s, parent, "Middle", {0, 0, 30}).addComponent<CheckPoint>();
    finish = &routePoint(s, parent, "Finish", {0, 0, 60}).addComponent<CheckPoint>();
    start->isStartPoint = true;
    start->nextPoint = &middle->gameObject();
    middle->nextPoint = &finish->gameObject();
    finish->isFinishPoint = true;
    celebration = &s.createObject("Celebration", parent);
    celebration->setActive(false);
    finish->nextPoint = celebration;
    finishArrow = &s.createObject("FinishArrow", parent);
    finish->InnerNextPoint = finishArrow;
    // The first child of a point serves as its target, so routePoint has to give each point a
    // child before this runs.
    for (CheckPoint* p : {start, middle, finish}) p->target = &p->transform().child(0).gameObject();
  }
  game::Level& level;
  CheckPoint* start;
  CheckPoint* middle;
  CheckPoint* finish;
  GameObject* celebration;
  GameObject* finishArrow;
};

// Looks at the collider alone, because a point can be shown while its volume is still shut, and a
// shut volume does not react to a vehicle.
bool volumeOn(const CheckPoint* p) {
  return p->gameObject().getComponent<engine::SphereCollider>()->enabled();
}

// Until a point is passed, the revive place is the level's LastKnownPosition. Passing the start
// hides it, shows the middle with its volume open, and makes the start's target the revive place
// and the middle's target the place ahead. The middle then hands over to the finish in the same
// way.
TEST(CheckPoint, TheChainRevealsEachPointAndMovesTheRevivePointToTheLastPassed) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  Route r(world, m);
  m.wake();
  world.step();
  GameObject& car = *m.player();
  EXPECT_TRUE(r.start->gameObject().activeSelf());
  EXPECT_FALSE(r.middle->gameObject().activeSelf());
  EXPECT_FALSE(r.finish->gameObject().activeSelf());
  EXPECT_FALSE(volumeOn(r.middle));
  EXPECT_EQ(m.checkpoints->resetPoint.get(), r.level.LastKnownPosition.get());

  passThrough(world, car, {0, 0.5f, 0});
  EXPECT_FALSE(r.start->gameObject().activeSelf());
  EXPECT_TRUE(r.middle->gameObject().activeSelf());
  EXPECT_TRUE(volumeOn(r.middle));
  EXPECT_EQ(m.checkpoints->resetPoint.get(), r.start->target.get());
  EXPECT_EQ(m.checkpoints->targetCheckPoint.get(), r.middle->target.get());
  EXPECT_EQ(m.pickSound->startCount(), 1u);

  passThrough(world, car, {0, 0.5f, 30});
  EXPECT_TRUE(r.finish->gameObject().activeSelf());
  EXPECT_EQ(m.checkpoints->resetPoint.get(), r.middle->target.get());
  EXPECT_EQ(m.checkpoints->targetCheckPoint.get(), r.finish->target.get());
  EXPECT_EQ(m.pickSound->startCount(), 2u);
  EXPECT_FALSE(MConstants::isGameOver);
}

// The earlier points are passed first, because the finish stays hidden until the middle is behind.
// The end comes in stages: the win, the camera and the celebration within 0.1 s, the vehicle held
// still by 0.6 s, and the results menu, still hidden then, by 3.6 s.
TEST(CheckPoint, TheFinishPointWinsOnceFreezesTheVehicleAndShowsTheResultsLater) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  Route r(world, m);
  m.wake();
  world.step();
  GameObject& car = *m.player();
  passThrough(world, car, {0, 0.5f, 0});
  passThrough(world, car, {0, 0.5f, 30});
  // Set to another view so that the change to TPS at the finish can be seen.
  m.camera->setCameraMode(engine::vehicle::CameraMode::TOP);

  car.transform().setPosition({0, 0.5f, 60});
  world.runFor(0.1);
  EXPECT_TRUE(MConstants::isPlayerWin);
  EXPECT_TRUE(MConstants::isGameOver);
  EXPECT_EQ(m.camera->cameraMode, engine::vehicle::CameraMode::TPS);
  EXPECT_TRUE(r.celebration->activeSelf());
  EXPECT_FALSE(r.finishArrow->activeSelf());
  EXPECT_FALSE(r.finish->gameObject().activeSelf());
  EXPECT_EQ(r.finish->Playercar->name(), "Body");
  EXPECT_EQ(m.checkpoints->resetPoint.get(), r.finish->target.get());
  EXPECT_EQ(m.pickSound->startCount(), 2u);  // the finish has no pick-up sound
  world.runFor(0.5);
  EXPECT_TRUE(car.getComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(m.gameOverMenu->activeSelf());
  world.runFor(3.0);
  EXPECT_TRUE(m.gameOverMenu->activeSelf());
  EXPECT_FALSE(m.reviveMenu->activeSelf());
}

// Showing the middle by hand does not open its volume; passing the start is what does that. The
// car therefore goes through without a sound and the finish stays hidden.
TEST(CheckPoint, AVolumeStaysShutUntilItsPredecessorIsPassed) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  Route r(world, m);
  m.wake();
  world.step();
  r.middle->gameObject().setActive(true);  // shown by some other way
  passThrough(world, *m.player(), {0, 0.5f, 30});
  EXPECT_TRUE(r.middle->gameObject().activeSelf());
  EXPECT_FALSE(r.finish->gameObject().activeSelf());
  EXPECT_EQ(m.pickSound->startCount(), 0u);
}

TEST(CheckPoint, OpponentsAndAIFinishPointsChangeNothingForThePlayer) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  Route r(world, m);
  // Placed far to the side, so it touches no point until the test moves it there.
  GameObject& rival = mwtest::opponent(world.scene(), "Rival", {-150, 0.5f, -100});
  m.wake();
  world.step();
  passThrough(world, rival, {0, 0.5f, 0});
  EXPECT_TRUE(r.start->gameObject().activeSelf());
  EXPECT_FALSE(r.middle->gameObject().activeSelf());
  EXPECT_EQ(m.pickSound->startCount(), 0u);

  // The player's pass would otherwise hide the start and move the revive place. With this flag
  // set, the point takes no notice of the player either.
  r.start->isAIFinishPoint = true;
  passThrough(world, *m.player(), {0, 0.5f, 0});
  EXPECT_TRUE(r.start->gameObject().activeSelf());
  EXPECT_EQ(m.checkpoints->resetPoint.get(), r.level.LastKnownPosition.get());
}

// An ordinary point hides itself after a pass. A pick point stays active and hides its mesh
// instead, so it can react to a second pass.
TEST(CheckPoint, APickPointReactsEveryTimeAndStaysWithItsMarkerHidden) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  Route r(world, m);
  r.start->isPickPoint = true;
  GameObject& mesh = world.scene().createObject("PickMesh", &r.start->transform());
  r.start->pickMesh = &mesh;
  m.wake();
  world.step();
  GameObject& car = *m.player();
  passThrough(world, car, {0, 0.5f, 0});
  // Cleared between the passes; otherwise the first pass's value would still be there and the
  // check could not tell whether the second pass set it.
  m.checkpoints->resetPoint = nullptr;
  passThrough(world, car, {0, 0.5f, 0});
  EXPECT_EQ(m.pickSound->startCount(), 2u);
  EXPECT_EQ(m.checkpoints->resetPoint.get(), r.start->target.get());
  EXPECT_TRUE(r.start->gameObject().activeSelf());
  EXPECT_FALSE(mesh.activeSelf());
}

// The rival moves the same revive place that the player uses, and hides the marker, but makes no
// sound. The sound count therefore goes from 0 to 1 with the player's pass.
TEST(CheckPointFreeMood, AnyVehicleMovesTheRevivePointAndOnlyThePlayerPlaysTheSound) {
  World world;
  mwtest::chooseMission(game::GAME_MODES::FREE);
  MissionScene m(world);
  GameObject& point = routePoint(world.scene(), nullptr, "FreePoint", {0, 0, 0});
  auto& free = point.addComponent<game::CheckPointFreeMood>();
  free.target = &point.transform().child(0).gameObject();
  GameObject& mesh = world.scene().createObject("PickMesh", &point.transform());
  free.pickMesh = &mesh;
  GameObject& rival = mwtest::opponent(world.scene(), "Rival", {-150, 0.5f, -100});
  m.wake();
  world.runFor(0.5);

  passThrough(world, rival, {0, 0.5f, 0});
  EXPECT_EQ(m.checkpoints->resetPoint.get(), free.target.get());
  EXPECT_FALSE(mesh.activeSelf());
  EXPECT_EQ(m.pickSound->startCount(), 0u);
  // A pass leaves a delayed call waiting, and this text must match the name under which the
  // component schedules it.
  EXPECT_TRUE(free.isInvoking("reactivate"));

  // Cleared so that the player's pass is seen to set the place itself, not to inherit it from the
  // rival.
  m.checkpoints->resetPoint = nullptr;
  passThrough(world, *m.player(), {0, 0.5f, 0});
  EXPECT_EQ(m.pickSound->startCount(), 1u);
  EXPECT_EQ(m.checkpoints->resetPoint.get(), free.target.get());

  // A revive now goes back to the free checkpoint.
  m.spawner->ResetCar();
  // The car comes back at z 5, not at z 0 where the point stands and the car was sent through.
  EXPECT_NEAR(m.player()->transform().position().z, 5.0f, 1e-4f);
}

// The rival goes first, because a gate already hidden by the player could not show that a rival
// leaves it alone.
TEST(StartHider, HidesItselfForThePlayersBodyOnly) {
  World world;
  mwtest::chooseMission();
  MissionScene m(world);
  m.addLevel({0, 0, -30});
  GameObject& gate = routePoint(world.scene(), nullptr, "Gate", {0, 0, 0});
  gate.addComponent<game::StartHider>();
  GameObject& rival = mwtest::opponent(world.scene(), "Rival", {-150, 0.5f, -100});
  m.wake();
  world.step();
  passThrough(world, rival, {0, 0.5f, 0});
  EXPECT_TRUE(gate.activeSelf());
  passThrough(world, *m.player(), {0, 0.5f, 0});
  EXPECT_FALSE(gate.activeSelf());
}

TEST(IndicatorController, HidesItselfInTheSavedGameModeOne) {
  for (int mode : {1, 2}) {
    World world;
    mwtest::chooseMission();
    // Set before the indicator is added, since the choice is made by the end of the first step.
    // Mode 1 hides the arrow and mode 2 leaves it shown.
    mwtest::progress().playerData.CurrentMode = mode;
    GameObject& arrow = world.scene().createObject("Indicator");
    arrow.addComponent<game::IndicatorController>();
    world.step();
    EXPECT_EQ(arrow.activeSelf(), mode != 1) << mode;
  }
}

// The parent stands at x 10 and the marker at (4, 1, 7) in the world. If the marker's numbers were
// used as local ones, the copy would end up at x 14. Each call adds another copy, and the second
// is checked.
TEST(CreateCheckPoint, CopiesTheCloneToTheMarkerUnderTheParent) {
  World world;
  mwtest::chooseMission();
  GameObject& parent = world.scene().createObject("Route");
  parent.transform().setPosition({10, 0, 0});
  GameObject& marker = world.scene().createObject("Marker");
  marker.transform().setPosition({4, 1, 7});
  auto& maker = world.scene().createObject("Maker").addComponent<game::CreateCheckPoint>();
  maker.parent = &parent;
  maker.transformPos = &marker.transform();
  // Builds a copy's root in code: a trigger sphere of radius 3 with a CheckPoint on it.
  maker.clone = engine::Prefab("CheckPoint", [](GameObject& root) {
    root.addComponent<engine::SphereCollider>(3.0f).setTrigger(true);
    root.addComponent<CheckPoint>();
  });
  maker.createObject();
  maker.createObject();
  // An assert, because child(1) below exists just when both calls have made a copy.
  ASSERT_EQ(parent.transform().childCount(), 2);
  const engine::Transform& copy = parent.transform().child(1);
  EXPECT_EQ(copy.position(), glm::vec3(4, 1, 7));
  EXPECT_NE(copy.gameObject().getComponent<CheckPoint>(), nullptr);
}

}  // namespace
