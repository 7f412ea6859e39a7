/*
 * Checks the things a vehicle drives into, such as coins, health kits, water, landslides and
 * switches, along with an explosion set off by a direct call. Visitor stands for whatever drives
 * in: its tags decide whether a volume reacts, and visit() takes it in and out again. Tests that
 * need a real player vehicle or the HUD build a MissionScene, wake it and, where a vehicle is
 * needed, let it run until the player has spawned. Delays are checked from both sides, shortly
 * before and shortly after they are due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "camera/MyCameraScript.h"
#include "camera/RampController.h"
#include "camera/SmoothLookAt.h"
#include "camera/shake_rig.h"
#include "mission/mission_scene.h"
#include "platform/physics/physics.h"
#include "platform/ui/text.h"
#include "world/Activator.h"
#include "world/BallActivatorTrigger.h"
#include "world/BirdsActivator.h"
#include "world/Birdsfly.h"
#include "world/CoinCollector.h"
#include "world/Downscript.h"
#include "world/ExplosionController.h"
#include "world/HealthKit.h"
#include "world/Landslider.h"
#include "world/RampTrigger.h"
#include "world/UpTrig.h"
#include "world/VehicleSwitcher.h"
#include "world/WaterScripts.h"
#include "world/carsactivator.h"
#include "world_scene.h"

using engine::GameObject;
using engine::testkit::World;
using game::GAME_MODES;
using game::MConstants;
using world_test::addBox;
using world_test::kStep;

namespace {

// The volumes stand near x = 0 with z from 10 to 40, so a body parked here touches none of them.
constexpr glm::vec3 kAway{-150, 0.5f, -150};

// Something that drives into a volume: a kinematic body whose root collider
// and child body collider carry the given tags, far away until moved in.
struct Visitor {
  // With no bodyTag there is no child collider, which lets a test offer a volume the root's tag
  // alone.
  Visitor(World& world, const char* name, const char* rootTag, const char* bodyTag = nullptr) {
    root = &addBox(world, name, kAway, {1, 1, 1});
    root->setTag(rootTag);
    root->addComponent<engine::Rigidbody>().setKinematic(true);
    if (bodyTag) {
      GameObject& body = world.scene().createObject("Body", &root->transform());
      body.setTag(bodyTag);
      body.addComponent<engine::BoxCollider>(glm::vec3(1.5f));
    }
  }
  // Entering and leaving both take place in one call. It uses up 0.2 s, which counts towards any
  // delay the entry started.
  void visit(World& world, glm::vec3 at) {
    root->transform().setPosition(at);
    world.runFor(0.1, kStep);
    root->transform().setPosition(kAway);
    world.runFor(0.1, kStep);
  }
  // Not owned: the object belongs to the world's scene, so a Visitor must not be used after its
  // World is gone.
  GameObject* root;
};

// The player's car as it is in a mission: the root tagged "Player", its body
// "PlayerCollider".
Visitor playerCar(World& world) { return Visitor(world, "PlayerCar", "Player", "PlayerCollider"); }

// The last argument makes the box a trigger, so bodies pass through it and are reported instead of
// being stopped.
GameObject& volume(World& world, const char* name, glm::vec3 at, float size = 3.0f) {
  return addBox(world, name, at, glm::vec3(size), true);
}

TEST(CoinCollector, PaysFiveOnceSavesAndComesBackOnlyInFreeMode) {
  for (GAME_MODES mode : {GAME_MODES::LEVEL, GAME_MODES::FREE}) {
    SCOPED_TRACE(mode == GAME_MODES::FREE ? "FREE" : "LEVEL");
    World world;
    mwtest::chooseMission(mode);
    auto& progress = mwtest::progress();
    // Read after the progress is made, so the test works from whatever sum is there and checks
    // only the gain.
    int gold = progress.playerData.PlayerGold;
    GameObject& coin = volume(world, "Coin", {0, 1, 10}, 1.0f);
    coin.transform().setEulerAngles({0, 30, 0});
    auto& collector = coin.addComponent<game::CoinCollector>();
    Visitor car = playerCar(world);
    world.step(kStep);

    car.root->transform().setPosition({0, 1, 10});  // both colliders enter in one step
    // The root and the body collider both enter in this single step. A payment for each would give
    // 10, so the gain of 5 shows that the second entry found the coin already picked.
    world.step(kStep);
    EXPECT_EQ(progress.playerData.PlayerGold, gold + 5);
    EXPECT_TRUE(collector.picked);
    EXPECT_NEAR(coin.transform().position().y, 3.0f, 1e-4f) << "raised 2 units";
    car.root->transform().setPosition(kAway);
    // The coin is hidden about half a second after the pick-up, with its height and its picked
    // flag already restored, ready for another turn.
    world.runFor(0.54, kStep);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_FALSE(collector.picked);
    EXPECT_EQ(coin.transform().localPosition(), glm::vec3(0, 1, 10));
    // About 5.44 s after the pick-up the coin is still hidden in both modes. The next 0.2 s take
    // it past its return time, and only free mode brings it back.
    world.runFor(4.9, kStep);
    EXPECT_FALSE(coin.activeSelf());
    world.runFor(0.2, kStep);
    EXPECT_EQ(coin.activeSelf(), mode == GAME_MODES::FREE);
    EXPECT_EQ(progress.playerData.PlayerGold, gold + 5);

    // What was paid is in the save file.
    GameObject& reader = world.scene().createObject("Reader");
    // A second controller has its own playerData, so the sum it shows cannot be what the first one
    // holds in memory.
    auto& again = reader.addComponent<game::PlayerDataController>();
    EXPECT_EQ(again.playerData.PlayerGold, gold + 5);
  }
}

// No progress is made here, so there is nobody to pay. The coin must still go through its hiding
// instead of stopping at the missing controller.
TEST(CoinCollector, WithoutProgressItStillHidesAndOnlyTheCarTakesIt) {
  World world;
  GameObject& coin = volume(world, "Coin", {0, 1, 10}, 1.0f);
  auto& collector = coin.addComponent<game::CoinCollector>();
  Visitor stranger(world, "Stranger", "Untagged");
  stranger.visit(world, {0, 1, 10});
  EXPECT_FALSE(collector.picked);
  EXPECT_TRUE(coin.activeSelf());
  Visitor car = playerCar(world);
  car.visit(world, {0, 1, 10});
  world.runFor(0.5, kStep);
  EXPECT_FALSE(coin.activeSelf());
}

TEST(HealthKit, HealsOnceAndIsBackAfterEightSeconds) {
  World world;
  mwtest::chooseMission();
  mwtest::progress();
  mwtest::MissionScene m(world);
  m.wake();
  // One kit heals 30, so starting from 40 leaves room for two of them: 40, 70, 100.
  m.hud->currentHealth = 40.0f;
  GameObject& kit = world.scene().createObject("HealthKit");
  kit.transform().setPosition({0, 1, 10});
  GameObject& inner = world.scene().createObject("Inner", &kit.transform());
  // The trigger sits on the kit itself and the visible part is a child. Both are switched off on
  // pick-up, and both have to come back.
  auto& capsule = kit.addComponent<engine::CapsuleCollider>(1.0f, 2.0f);
  capsule.setTrigger(true);
  auto& health = kit.addComponent<game::HealthKit>();
  health.Inner = &inner;
  health.capCollider = &capsule;
  Visitor car = playerCar(world);
  car.visit(world, {0, 1, 10});
  EXPECT_FLOAT_EQ(m.hud->currentHealth, 70.0f);
  EXPECT_FALSE(inner.activeSelf());
  EXPECT_FALSE(capsule.enabled());
  car.visit(world, {0, 1, 10});
  EXPECT_FLOAT_EQ(m.hud->currentHealth, 70.0f) << "no second helping while it is off";
  // The two visits have already used 0.4 s, so this reaches about 7.8 s after the pick-up. The
  // next 0.4 s go past the 8 s mark.
  world.runFor(7.4, kStep);
  EXPECT_FALSE(inner.activeSelf());
  world.runFor(0.4, kStep);
  EXPECT_TRUE(inner.activeSelf());
  EXPECT_TRUE(capsule.enabled());
  car.visit(world, {0, 1, 10});
  EXPECT_FLOAT_EQ(m.hud->currentHealth, 100.0f) << "the HUD caps it";
}

TEST(WaterScripts, EndsTheMissionOnlyWhileTheCargoIsDown) {
  struct Case {
    bool dropped, timeOver, ends;
  };
  // Of the three cases only cargo down with time left ends the mission. Cargo still held, or a
  // mission already out of time, leaves all three signs of a game over unset.
  for (const Case& c :
       {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(std::string(c.dropped ? "dropped" : "held") + (c.timeOver ? ", time over" : ""));
    World world;
    mwtest::chooseMission();
    mwtest::progress();
    mwtest::MissionScene m(world);
    m.wake();
    volume(world, "Water", {0, 0, 10}, 4.0f).addComponent<game::WaterScripts>();
    world.runFor(0.2, kStep);  // the mission has started
    // Set after the start and before the car arrives, so the water reads these values and not
    // those the mission began with.
    MConstants::Dropgoods = c.dropped;
    MConstants::isTimeOver = c.timeOver;
    Visitor car = playerCar(world);
    car.visit(world, {0, 0, 10});
    EXPECT_EQ(MConstants::falldown, c.ends);
    EXPECT_EQ(MConstants::isGameOver, c.ends);
    EXPECT_EQ(m.gameOverMenu->activeSelf(), c.ends);
  }
}

// A landslide ahead of the player's spawned car: message, camera, block and three rocks.
struct Slide {
  Slide(World& world, bool statement, bool camera) {
    engine::Scene& s = world.scene();
    object = &volume(world, "Landslide", {0, 1, 40}, 4.0f);
    slide = &object->addComponent<game::Landslider>();
    slide->statement = &s.createObject("Message");
    slide->statement->setActive(false);
    slide->Camera = &s.createObject("LandslideCamera");
    slide->Camera->transform().setPosition({-10, 6, 30});
    slide->Camera->addComponent<game::MyCameraScript>();
    slide->Camera->setActive(false);
    slide->LandsliderBlock = &s.createObject("Block");
    slide->Rockes = &s.createObject("Rocks");
    for (int i = 0; i < 3; ++i) {
      GameObject& rock = s.createObject("Rock", &slide->Rockes->transform());
      rock.transform().setPosition({10.0f * i, 8, 60});
      // The rocks have colliders but no Rigidbody, so any found on them later was added by the
      // landslide.
      rock.addComponent<engine::SphereCollider>(0.5f);
    }
    // These two flags choose the parts of the scene that run. With both false only the rocks fall,
    // and neither the message nor the camera appears.
    slide->statementshow = statement;
    slide->CameraShow = camera;
    // The delays count from the entry: the camera ends at 3 s and the message at 5 s. RocksSpeed
    // becomes the vertical gravity, and Drag the angular drag of the rocks.
    slide->Deactivestatement = 5.0f;
    slide->Activecamera = 3.0f;
    slide->RocksSpeed = -30.0f;
    slide->Drag = 0.7f;
  }
  GameObject* object;
  game::Landslider* slide;
};

// One entry starts several clocks, and the checks follow them in order: the shake at 1 s, the end
// of the camera shot at 3 s, the message at 5 s and the clearing of the rocks at 20 s. The waits
// add up, so changing one of them shifts all the later checks.
TEST(Landslider, HoldsThePlayerShowsTheCameraAndPutsGravityBack) {
  World world;
  mwtest::chooseMission();
  mwtest::progress();
  mwtest::MissionScene m(world);
  m.addLevel({0, 0, 0});
  m.wake();
  camera_test::ShakeRig shakes(world, {.profiles = {game::Landslider::kShakeProfile}});
  Slide slide(world, true, true);
  // Gives the mission time to spawn the player, which is looked up right after.
  world.runFor(0.5, kStep);
  GameObject* player = m.player();
  ASSERT_NE(player, nullptr);
  auto* body = player->getComponent<engine::Rigidbody>();

  player->transform().setPosition({0, 1, 40});
  world.step(kStep);
  EXPECT_TRUE(slide.slide->statement->activeSelf());
  EXPECT_TRUE(slide.slide->Camera->activeSelf());
  EXPECT_TRUE(body->isKinematic()) << "held while the rocks fall";
  EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0, -30, 0));
  for (int i = 0; i < 3; ++i) {
    auto* rock =
        slide.slide->Rockes->transform().child(i).gameObject().getComponent<engine::Rigidbody>();
    ASSERT_NE(rock, nullptr);
    EXPECT_TRUE(rock->useGravity());
    EXPECT_FLOAT_EQ(rock->angularDrag(), 0.7f);
  }
  // Taken before the shake begins, so any distance from it later is the shake's doing.
  const glm::vec3 rest = slide.slide->Camera->transform().position();
  world.runFor(0.9, kStep);
  EXPECT_EQ(shakes.running(), 0u) << "the shake comes 1 s after the entry";
  float moved = 0.0f;
  for (int frame = 0; frame < 10; ++frame) {  // it moves on the frames that draw a sample
    world.step(kStep);
    // A shake swings to and fro and may be near rest on any one frame, so the largest distance
    // over the ten frames is kept.
    moved = std::max(moved, glm::distance(slide.slide->Camera->transform().position(), rest));
  }
  EXPECT_EQ(shakes.running(), 1u);
  EXPECT_GT(moved, 1e-4f) << "the landslide camera shows the shake";
  world.runFor(2.0, kStep);  // 3 s: the camera goes, the player goes on
  EXPECT_EQ(shakes.running(), 0u) << "the shake ran its time out";
  EXPECT_FALSE(slide.slide->Camera->activeSelf());
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(slide.object->activeSelf());
  EXPECT_FALSE(slide.slide->LandsliderBlock->activeSelf());
  EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0, -9.81f, 0));
  EXPECT_TRUE(slide.slide->statement->activeSelf()) << "the message keeps its own time";
  world.runFor(2.1, kStep);
  EXPECT_FALSE(slide.slide->statement->activeSelf());
  world.runFor(15.0, kStep);
  EXPECT_EQ(slide.slide->Rockes->transform().childCount(), 0) << "cleared 20 s after the fall";
}

// There is no camera shot or message here to end the fall early, so gravity stays at -30 until the
// rocks are cleared. With the visit's 0.2 s, the checks fall at 19.7 s and 20.2 s, either side of
// the 20 s mark.
TEST(Landslider, WithoutItsMessageGravityComesBackWithTheRocksCleanUp) {
  World world;
  Slide slide(world, false, false);
  Visitor car = playerCar(world);
  car.visit(world, {0, 1, 40});
  EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0, -30, 0));
  EXPECT_FALSE(slide.slide->statement->activeSelf());
  world.runFor(19.5, kStep);
  EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0, -30, 0));
  world.runFor(0.5, kStep);
  EXPECT_EQ(slide.slide->Rockes->transform().childCount(), 0);
  EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0, -9.81f, 0));
}

TEST(Landslider, WithoutRocksGravityIsLeftAlone) {
  World world;
  Slide slide(world, false, false);
  while (slide.slide->Rockes->transform().childCount() > 0) {
    // The step lets the destruction take effect before the children are counted again. Without it
    // the loop could meet the same child once more.
    engine::destroy(slide.slide->Rockes->transform().child(0).gameObject());
    world.step(kStep);
  }
  Visitor car = playerCar(world);
  car.visit(world, {0, 1, 40});
  // With no rocks to drop there is no clean-up to put gravity back, so it must not be changed in
  // the first place.
  EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0, -9.81f, 0));
}

// A callback that threw: the engine logs it and goes on.
bool anyException(const World& world) {
  const auto& lines = world.logLines();
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("Exception") != std::string::npos;
  });
}

TEST(Landslider, HoldsTheVehicleASwitchHandedOverAndLetsItGo) {
  World world;
  mwtest::chooseMission();
  mwtest::progress();
  mwtest::MissionScene m(world);
  m.addLevel({0, 0, 0});
  // The waiting vehicle comes from a prefab and is inactive, so if it is active later the switch
  // must have turned it on. It is handed to the switcher before the scene wakes.
  GameObject& waiting =
      engine::instantiate(mwtest::vehiclePrefab("SpareVehicle"), {30, 0.3f, 20}, {});
  waiting.setActive(false);
  GameObject& point = volume(world, "SwitchPoint", {0, 1, 20}, 4.0f);
  point.addComponent<game::VehicleSwitcher>().currentCarController =
      waiting.getComponent<engine::vehicle::CarController>();
  m.wake();
  camera_test::ShakeRig shakes(world, {.profiles = {game::Landslider::kShakeProfile}});
  Slide slide(world, true, true);
  world.runFor(0.5, kStep);
  // The switch covers z from 18 to 22 and the landslide z from 38 to 42. They do not overlap, so
  // the handover is complete before the landslide is reached.
  m.player()->transform().setPosition({0, 1, 20});
  world.runFor(0.1, kStep);
  ASSERT_TRUE(waiting.activeSelf());

  // The body is taken from the new vehicle. A landslide still holding on to the car that was
  // spawned first would leave this one free to move.
  auto* body = waiting.getComponent<engine::Rigidbody>();
  waiting.transform().setPosition({0, 1, 40});
  world.step(kStep);
  EXPECT_TRUE(slide.slide->Camera->activeSelf());
  EXPECT_TRUE(body->isKinematic()) << "the vehicle driven now is held";
  world.runFor(3.1, kStep);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_FALSE(slide.slide->Camera->activeSelf());
  EXPECT_FALSE(slide.slide->LandsliderBlock->activeSelf()) << "the road is clear again";
  EXPECT_FALSE(slide.object->activeSelf());
  EXPECT_FALSE(anyException(world));
}

// Without a mission scene there is no spawned vehicle, although the Visitor carries the player's
// tags. The end of the shot must not depend on having one, or the block would stay on the road and
// gravity would stay at -30.
TEST(Landslider, WithNoVehicleToHoldTheCameraShotStillEndsAndClearsTheRoad) {
  World world;
  camera_test::ShakeRig shakes(world, {.profiles = {game::Landslider::kShakeProfile}});
  Slide slide(world, true, true);
  Visitor car = playerCar(world);  // no spawner: nobody's vehicle to hold
  car.visit(world, {0, 1, 40});
  EXPECT_TRUE(slide.slide->Camera->activeSelf());
  // Together with the visit this is 5.2 s, past both the 3 s of the camera and the 5 s of the
  // message.
  world.runFor(5.0, kStep);
  EXPECT_FALSE(slide.slide->Camera->activeSelf());
  EXPECT_FALSE(slide.slide->LandsliderBlock->activeSelf());
  EXPECT_FALSE(slide.object->activeSelf());
  EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0, -9.81f, 0));
  EXPECT_FALSE(anyException(world));
}

TEST(RampTrigger, ThePlayersBodyHandsTheViewToTheRampCamera) {
  World world;
  GameObject& rampObject = world.scene().createObject("Ramp");
  auto& ramp = rampObject.addComponent<game::RampController>();
  ramp.camera = &world.scene().createObject("RampCamera");
  ramp.smooth = &ramp.camera->addComponent<game::SmoothLookAt>();
  volume(world, "RampTrigger", {0, 1, 10}).addComponent<game::RampTrigger>().ramp = &ramp;
  // The ramp camera is created active and the test never turns it off, so this step is also where
  // the ramp's own start-up has to do that.
  world.step(kStep);
  Visitor car(world, "Car", "Player");  // the car itself is not what the ramp waits for
  car.visit(world, {0, 1, 10});
  EXPECT_FALSE(ramp.camera->activeSelf());
  // Here the root itself carries the body's tag, so the target expected below is the transform of
  // the collider that entered.
  Visitor body(world, "Body", "PlayerCollider");
  body.visit(world, {0, 1, 10});
  EXPECT_TRUE(ramp.camera->activeSelf());
  EXPECT_EQ(ramp.smooth->target.get(), &body.root->transform());
}

TEST(ExplosionController, ThrowsItsPartsAwayAndUp) {
  World world;
  world_test::addGround(world);
  engine::Scene& s = world.scene();
  GameObject& gate = s.createObject("FinishGate");
  gate.transform().setPosition({0, 0, 0});
  auto& explosion = gate.addComponent<game::ExplosionController>();
  GameObject& particle = s.createObject("Explosion", &gate.transform());
  // The gate stands at the origin, so this local offset is also the world position the particle
  // has to keep once it is detached.
  particle.transform().setLocalPosition({0, 2, 0});
  particle.setActive(false);
  explosion.particle = &particle;
  // One part on either side of the gate, so that being thrown outwards means the opposite x
  // direction for each.
  for (float x : {-3.0f, 3.0f}) {
    GameObject& part = s.createObject("Part", &gate.transform());
    part.transform().setLocalPosition({x, 1, 0});
    part.addComponent<engine::BoxCollider>(glm::vec3(1));
    part.addComponent<engine::Rigidbody>().setKinematic(true);  // held, as a gate stands
    part.getComponent<engine::Rigidbody>()->mass = 5.0f;
    explosion.partsToExplode.emplace_back(&part);
  }
  GameObject& sign = s.createObject("Sign", &gate.transform());
  explosion.partsToDeactive.emplace_back(&sign);
  world.runFor(0.5, kStep);

  // Called directly, and the results are read without another step. The velocities are therefore
  // those just given to the parts, before gravity has acted on them.
  explosion.Explode();
  EXPECT_EQ(particle.transform().parent(), nullptr);
  EXPECT_TRUE(particle.activeSelf());
  EXPECT_EQ(particle.transform().position(), glm::vec3(0, 2, 0));
  EXPECT_FALSE(sign.activeSelf());
  for (const auto& part : explosion.partsToExplode) {
    EXPECT_EQ(part->transform().parent(), nullptr);
    EXPECT_FALSE(part->getComponent<engine::Rigidbody>()->isKinematic()) << "let go";
    glm::vec3 v = part->getComponent<engine::Rigidbody>()->velocity();
    EXPECT_GT(v.y, 1.0f) << "up";
    // The product is positive only when velocity and position have the same sign: the part at x =
    // -3 has to move left and the one at x = 3 right.
    EXPECT_GT(v.x * part->transform().position().x, 0.0f) << "away from the gate";
  }
}

TEST(VehicleSwitcher, HandsThePlayerTheWaitingCarOnce) {
  World world;
  mwtest::chooseMission();
  mwtest::progress();
  mwtest::MissionScene m(world);
  m.addLevel({0, 0, 0});
  GameObject& waiting = world.scene().createObject("WaitingCar");
  waiting.transform().setPosition({30, 0.3f, 0});
  // Built before it is deactivated, so the switcher holds a complete car that only needs to be
  // turned on.
  auto& next = engine::vehicle::buildCar(waiting);
  waiting.setActive(false);
  GameObject& point = volume(world, "SwitchPoint", {0, 1, 40}, 4.0f);
  point.addComponent<game::VehicleSwitcher>().currentCarController = &next;
  m.wake();
  world.runFor(0.5, kStep);
  GameObject* player = m.player();
  ASSERT_NE(player, nullptr);
  // A raw pointer would not show that the car was destroyed, whereas this reference turns false.
  // After the switch the player pointer must not be used any more.
  engine::Ref<GameObject> old = player;

  player->transform().setPosition({0, 1, 40});
  world.runFor(0.1, kStep);
  EXPECT_FALSE(old) << "the old car is gone";
  EXPECT_TRUE(waiting.activeSelf());
  EXPECT_EQ(m.camera->playerVehicle(), &waiting.transform());
  // The switch point turns itself off, so driving through again cannot trigger a second handover.
  EXPECT_FALSE(point.activeSelf());
}

TEST(WorldSwitches, EachActsOnItsOwnTagOnly) {
  struct Case {
    const char* name;
    const char* rootTag;
    const char* bodyTag;
    const char* rootName;
    bool acts;
  };
  // Which visitors set each switch off. carsactivator wants the body collider, the bird
  // switches the car itself; Activator goes by the root's whole name.
  struct Switch {
    const char* name;
    // Sets the switch up on the given volume and returns a check to call after the visit. The
    // check refers to objects of the scene, so it may be called only while that World lives.
    std::function<std::function<bool()>(World&, GameObject&)> place;
    std::vector<Case> cases;
  };
  const Switch switches[] = {
      {"carsactivator",
       [](World&, GameObject& v) {
         v.addComponent<game::carsactivator>();
         return [&v] { return !v.activeSelf(); };
       },
       {{"body", "Untagged", "PlayerCollider", "Car", true},
        {"car", "Player", nullptr, "Car", false}}},
      {"BirdsActivator",
       [](World& w, GameObject& v) {
         GameObject& birds = w.scene().createObject("Birds");
         birds.setActive(false);
         v.addComponent<game::BirdsActivator>().Birds = &birds;
         return [&v, &birds] { return birds.activeSelf() && !v.activeSelf(); };
       },
       {{"car", "Player", nullptr, "Car", true},
        {"body", "Untagged", "PlayerCollider", "Car", false}}},
      {"Birdsfly",
       [](World&, GameObject& v) {
         v.addComponent<game::Birdsfly>();
         // The flag is static and not tied to a World, so the volume's own state is checked with
         // it. A flag left over from another case cannot pass for a reaction in this one.
         return [&v] { return MConstants::Isbirfly && !v.activeSelf(); };
       },
       {{"car", "Player", nullptr, "Car", true}, {"stranger", "Untagged", nullptr, "Car", false}}},
      {"Activator",
       [](World& w, GameObject& v) {
         GameObject& balls = w.scene().createObject("Balls");
         balls.setActive(false);
         v.addComponent<game::Activator>().ballsContainers.emplace_back(&balls);
         // Only the balls are looked at here. Unlike the checks above, this one says nothing about
         // the volume turning itself off.
         return [&balls] { return balls.activeSelf(); };
       },
       {{"named Car", "Untagged", nullptr, "Car", true},
        {"a numbered copy", "Untagged", nullptr, "Car (1)", false}}},
  };
  for (const Switch& sw : switches) {
    for (const Case& c : sw.cases) {
      SCOPED_TRACE(std::string(sw.name) + ": " + c.name);
      // A fresh World for each case, so a switch set off by one visitor is not already off for the
      // next.
      World world;
      GameObject& v = volume(world, sw.name, {0, 1, 10});
      std::function<bool()> acted = sw.place(world, v);
      Visitor visitor(world, c.rootName, c.rootTag, c.bodyTag);
      visitor.visit(world, {0, 1, 10});
      EXPECT_EQ(acted(), c.acts);
    }
  }
}

TEST(BallActivatorTrigger, ADrivableVehicleLetsTheBallsGo) {
  for (bool vehicle : {true, false}) {
    SCOPED_TRACE(vehicle ? "a car" : "a crate");
    World world;
    world_test::addGround(world);
    GameObject& ball = world.scene().createObject("Ball");
    ball.transform().setPosition({20, 5, 0});
    ball.addComponent<engine::SphereCollider>(0.5f);
    auto& body = ball.addComponent<engine::Rigidbody>();
    // Kinematic holds the ball in the air, and clearing that flag is what letting it go means
    // here.
    body.setKinematic(true);
    volume(world, "BallTrigger", {0, 1, 10}, 4.0f)
        .addComponent<game::BallActivatorTrigger>()
        .ballsContainers.emplace_back(&body);
    GameObject& visitor = world.scene().createObject("Visitor");
    visitor.transform().setPosition({0, 0.3f, 0});
    if (vehicle) {
      // Both kinds of visitor have a Rigidbody and a collider, and neither is given a tag here, so
      // being a vehicle is what should tell them apart.
      engine::vehicle::buildCar(visitor);
    } else {
      visitor.addComponent<engine::BoxCollider>(glm::vec3(1));
      visitor.addComponent<engine::Rigidbody>();
    }
    // The trigger covers z from 8 to 12. At 8 units per second a car that keeps its speed gets
    // there in about a second, well within the 2 s.
    visitor.getComponent<engine::Rigidbody>()->setVelocity({0, 0, 8});
    world.runFor(2.0, kStep);
    // The two values must differ: with a car the ball is no longer kinematic, with a crate it
    // still is.
    EXPECT_NE(body.isKinematic(), vehicle);
  }
}

TEST(PositionLabels, TheMarkerLeavingSetsTheirTexts) {
  World world;
  engine::Text& first = world.scene().createObject("First").addComponent<engine::Text>("-");
  engine::Text& second = world.scene().createObject("Second").addComponent<engine::Text>("-");
  volume(world, "Up", {0, 1, 10}).addComponent<game::UpTrig>().text = &first;
  volume(world, "Down", {0, 1, 30}).addComponent<game::Downscript>().text = &second;
  Visitor other(world, "Other", "Player");
  // These visits include leaving the volumes, so the text stays as it was because of the tag and
  // not for want of an exit.
  other.visit(world, {0, 1, 10});
  other.visit(world, {0, 1, 30});
  EXPECT_EQ(first.text(), "-");
  Visitor marker(world, "Marker", "POs");
  // Moved by hand instead of through visit(), so the text can be read while the marker is still
  // inside.
  marker.root->transform().setPosition({0, 1, 10});
  world.runFor(0.1, kStep);
  EXPECT_EQ(first.text(), "-") << "only on leaving";
  marker.root->transform().setPosition(kAway);
  world.runFor(0.1, kStep);
  marker.visit(world, {0, 1, 30});
  // The texts are compared letter for letter, capitals included.
  EXPECT_EQ(first.text(), "1st Position");
  EXPECT_EQ(second.text(), "2St position");
}

}  // namespace
