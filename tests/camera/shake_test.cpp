/*
 * Follows camera shakes from AddShake to their return to the pool. In a frame, the running
 * processors draw new offsets when their interval is up, the manager combines these into
 * ShakeResult, and the camera script adds that to its starting pose; the tests compare these
 * stages with one another. They step once before adding a shake, so that the manager knows its
 * profiles and the pool is filled. Samples are random, so checks use bounds or the drawn values
 * themselves, while durations are exact frame counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shake_rig.h"

using camera_test::kFrame;
using camera_test::ShakeRig;
using engine::testkit::World;
using Tolvane::CameraShake::ShakeInfo;
using Tolvane::CameraShake::ShakeProcessor;
using Tolvane::CameraShake::ValueMovementType;

namespace {

bool isIdentity(glm::quat q) { return engine::angle(q, engine::identityRotation()) < 1e-4f; }

void expectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(ShakeManager, WithNothingRunningTheResultIsStillAndTheCameraStaysPut) {
  World world;
  ShakeRig rig(world, {.cameraAt = {1, 2, 3}});
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_FALSE(rig.result().DoProcessShake);
  EXPECT_EQ(rig.result().ShakeLocalPos, glm::vec3(0.0f));
  EXPECT_TRUE(isIdentity(rig.result().ShakeLocalRot));
  // Exact equality, since without a sample nothing may be added to the starting pose, not even a
  // rounding error.
  EXPECT_EQ(rig.script->transform().position(), glm::vec3(1, 2, 3));
}

TEST(ShakeManager, FindsItsNamedProfilesAndGivesThemItsCamera) {
  World world;
  ShakeRig rig(world, {.profiles = {"Bump", "Blast"}});
  world.step(kFrame);
  ASSERT_EQ(rig.manager->ShakeInfos.size(), 2u);
  // The rig sets neither this dictionary nor the cameras below: the manager gathers its children
  // by object name and hands its camera on to them.
  EXPECT_EQ(rig.manager->ShakeInfoDict.at("Blast").get(), rig.profiles[1]);
  EXPECT_EQ(rig.profiles[0]->Cam.get(), rig.camera);
  EXPECT_EQ(rig.manager->CameraTarget.get(), rig.camera);
  EXPECT_EQ(Tolvane::CameraShake::ShakeManager::I.get(), rig.manager);
}

// A 1 s shake sampling every 0.1 to 0.2 s: a sample on its first frame, then one each time
// the drawn interval has passed, and back to the pool on the first frame after its second.
TEST(ShakeProcessor, SamplesOnItsFirstFrameThenEveryTenthToFifthAndEndsAfterItsDuration) {
  World world;
  ShakeRig rig(world);
  world.step(kFrame);
  ShakeProcessor* shake = rig.manager->AddShake("Bump");
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->gameObject().activeSelf());

  std::vector<int> sampleFrames;
  std::vector<float> samples;  // game time of each sample
  int frames = 0;
  // The limit of 200 frames turns a shake that never ends into a failed count instead of an
  // endless loop.
  while (rig.running() > 0 && frames < 200) {
    world.step(kFrame);
    ++frames;
    // The flag is up only in frames that drew a sample, so it marks the sampling times.
    if (!rig.result().DoProcessShake) continue;
    sampleFrames.push_back(frames);
    samples.push_back(engine::Time::time());
  }
  EXPECT_EQ(frames, 65);  // 64 frames of 1/64 s, then the one that hands it back
  // Even the longest interval, 0.2 s or 12.8 frames, gives a sample each 13 frames: 1, 14, 27, 40
  // and 53 make five.
  ASSERT_GE(samples.size(), 5u);
  EXPECT_EQ(sampleFrames.front(), 1);
  for (std::size_t i = 1; i < samples.size(); ++i) {
    float gap = samples[i] - samples[i - 1];
    EXPECT_GE(gap, 0.1f) << "sample " << i;
    // A sample has to wait for the next frame once its interval is up, hence the one frame of
    // slack. An interval of 0.15 s, for instance, is 9.6 frames and is seen on the tenth.
    EXPECT_LE(gap, 0.2f + static_cast<float>(kFrame)) << "sample " << i;
  }
  EXPECT_FALSE(shake->gameObject().activeSelf());
  // Both processors made in advance are free again, and the pool has no record left of one in use.
  EXPECT_EQ(rig.entry().objects.size(), 2u);
  EXPECT_TRUE(rig.entry().objectsInUse.empty());
  EXPECT_TRUE(rig.pool->allUsedMap.empty());
}

TEST(ShakeProcessor, TheCameraMovesOnlyOnSampleFramesByItsOffsetFromTheStartPose) {
  World world;
  ShakeRig rig(world, {.cameraAt = {0, 1, 0}});
  world.step(kFrame);
  ShakeProcessor* shake = rig.manager->AddShake("Bump");
  int moved = 0, still = 0;
  // 40 frames lie well inside the 64 that the shake lasts, so the pointer to the processor still
  // belongs to this shake throughout.
  for (int i = 0; i < 40; ++i) {
    world.step(kFrame);
    engine::Transform& cam = rig.script->transform();
    if (rig.result().DoProcessShake) {
      ++moved;
      expectNear(cam.position(), glm::vec3(0, 1, 0) + shake->ShakeLocalPos);
      EXPECT_LT(engine::angle(cam.rotation(), shake->ShakeLocalRot), 1e-3f);
    } else {
      ++still;
      // Between samples the camera is back exactly at its start, so offsets do not pile up from
      // one sample to the next.
      EXPECT_EQ(cam.position(), glm::vec3(0, 1, 0));
      EXPECT_TRUE(isIdentity(cam.rotation()));
    }
  }
  EXPECT_GT(moved, 0);
  // An interval of at least 0.1 s spans seven frames, so at most 6 of the 40 can be samples.
  EXPECT_GT(still, moved);
}

// Each frame the offsets start from zero: a step of frame time x speed towards the sample.
TEST(ShakeProcessor, EachMovementTypeStepsFromZeroTowardsTheSample) {
  struct Case {
    const char* name;
    ValueMovementType type;
    bool byFraction;  // else by the step's distance
  };
  const Case cases[] = {
      {"lerp", ValueMovementType::LerpType, true},
      {"slerp", ValueMovementType::SlerpType, true},
      {"move towards", ValueMovementType::MoveTowardsType, false},
  };
  constexpr float kSpeed = 8.0f;
  const float step = static_cast<float>(kFrame) * kSpeed;  // 1/8 of the way, or 0.125 units
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    ShakeRig rig(world, {.tune = [&](ShakeInfo& info) {
                   info.ValueMovementTypePos = c.type;
                   info.ValueMovementTypeRot = c.type;
                   // A curve with a single key is constant, so range and speed do not vary over
                   // the shake's life.
                   info.ShakeRange = engine::AnimationCurve{{0, 5}};
                   info.ShakeSpeed = engine::AnimationCurve{{0, kSpeed}};
                   info.RotationSpeed = kSpeed;
                   info.MinRotation = glm::vec3(20.0f);
                   info.MaxRotation = glm::vec3(40.0f);
                 }});
    world.step(kFrame);
    ShakeProcessor* shake = rig.manager->AddShake("Bump");
    // The first frame always samples, so rndPos and rndRot hold a fresh draw after this one step.
    world.step(kFrame);
    glm::vec3 pos = shake->rndPos, rot = shake->rndRot;
    // A draw shorter than the step would be reached at once by "move towards" and hide the
    // difference between the types; a draw of zero could not be normalised.
    ASSERT_GT(glm::length(pos), step);
    ASSERT_GT(glm::length(rot), step);
    // By fraction, a draw 4 long gives an offset of 4 x 0.125 = 0.5; by distance, the offset is
    // 0.125 long whatever the draw.
    glm::vec3 wantPos = c.byFraction ? pos * step : glm::normalize(pos) * step;
    glm::vec3 wantRot = c.byFraction ? rot * step : glm::normalize(rot) * step;
    expectNear(shake->ShakeLocalPos, wantPos);
    EXPECT_LT(engine::angle(shake->ShakeLocalRot, engine::fromEuler(wantRot)), 1e-3f);
  }
}

TEST(ShakeManager, OffsetsOfShakesSampledInOneFrameAddUpAndTheLastVisitedTurnWins) {
  World world;
  ShakeRig rig(world, {.profiles = {"Bump", "Blast"}});
  world.step(kFrame);
  ShakeProcessor* a1 = rig.manager->AddShake("Bump");
  ShakeProcessor* b1 = rig.manager->AddShake("Blast");
  ShakeProcessor* a2 = rig.manager->AddShake("Bump");
  ASSERT_TRUE(a1 && a2 && b1);
  world.step(kFrame);  // the first frame samples all three
  const auto& r = rig.result();
  ASSERT_TRUE(r.DoProcessShake);
  expectNear(r.ShakeLocalPos, a1->ShakeLocalPos + a2->ShakeLocalPos + b1->ShakeLocalPos);
  // "Bump" was named first; each list runs from its newest: a2, a1, then b1.
  EXPECT_LT(engine::angle(r.ShakeLocalRot, b1->ShakeLocalRot), 1e-4f);
  // One list per profile, in the order in which the profiles were first used, and the oldest shake
  // first within it. Positions add up in any order, but the turn that wins depends on this one.
  ASSERT_EQ(rig.manager->ShakeProcessors.size(), 2u);
  EXPECT_EQ(rig.manager->ShakeProcessors[0].name, "Bump");
  EXPECT_EQ(rig.manager->ShakeProcessors[0].processors[0].get(), a1);
  EXPECT_EQ(rig.manager->ShakeProcessors[0].processors[1].get(), a2);
}

TEST(ShakeManager, StopLeavesAtMostHalfASecond) {
  struct Case {
    float left;
    float afterStop;
  };
  // Stop shortens and never lengthens: 0.8 s is cut to 0.5 s, while 0.3 s is left alone.
  for (Case c : {Case{0.3f, 0.3f}, Case{0.8f, 0.5f}}) {
    World world;
    ShakeRig rig(world, {.profiles = {"Bump", "Blast"}});
    world.step(kFrame);
    ShakeProcessor* bump = rig.manager->AddShake("Bump");
    ShakeProcessor* blast = rig.manager->AddShake("Blast");
    // The time left is written directly, which saves stepping to the moment wanted.
    bump->CurrentShakeDuration = c.left;
    blast->CurrentShakeDuration = c.left;
    // By name, Stop must leave the other profile alone; the call without a name further down
    // reaches that one too.
    rig.manager->Stop("Bump");
    EXPECT_FLOAT_EQ(bump->CurrentShakeDuration, c.afterStop);
    EXPECT_FLOAT_EQ(blast->CurrentShakeDuration, c.left);
    rig.manager->Stop();
    EXPECT_FLOAT_EQ(blast->CurrentShakeDuration, c.afterStop);
  }
}

// Pausing through the manager, by profile name or through its clock keeps the time left.
TEST(ShakeManager, APausedShakeKeepsItsTimeAndResumesWithIt) {
  struct Case {
    const char* name;
    std::function<void(ShakeRig&, bool)> setPaused;
  };
  // Three ways to pause that must act alike. The clock has Pause and Continue in place of a flag.
  const Case cases[] = {
      {"all", [](ShakeRig& r, bool p) { r.manager->SetPaused(p); }},
      {"by name", [](ShakeRig& r, bool p) { r.manager->SetPaused(std::string("Bump"), p); }},
      {"clock", [](ShakeRig& r, bool p) { p ? r.clock->Pause() : r.clock->Continue(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    ShakeRig rig(world);
    world.step(kFrame);
    ShakeProcessor* shake = rig.manager->AddShake("Bump");
    for (int i = 0; i < 16; ++i) world.step(kFrame);
    float left = shake->CurrentShakeDuration;
    // 16 frames of 1/64 s take 0.25 s off the 1 s.
    EXPECT_FLOAT_EQ(left, 0.75f);
    c.setPaused(rig, true);
    // About 3.1 s, far longer than the 0.75 s left, so a shake that still counted down would have
    // ended.
    for (int i = 0; i < 200; ++i) world.step(kFrame);
    EXPECT_EQ(shake->CurrentShakeDuration, left);
    EXPECT_FALSE(rig.result().DoProcessShake);
    // Paused is not ended: the processor stays on its list and out of the pool.
    EXPECT_EQ(rig.running(), 1u);
    c.setPaused(rig, false);
    int frames = 0;
    while (rig.running() > 0 && frames < 200) {
      world.step(kFrame);
      ++frames;
    }
    EXPECT_EQ(frames, 49);  // the 48 frames it had left, then the hand-back
  }
}

TEST(Clock, RelaysPauseAndContinueOnceEach) {
  struct Target : Tolvane::CameraShake::ClockTarget {
    int pauses = 0, continues = 0;
    void Pause() override { ++pauses; }
    void Continue() override { ++continues; }
  };
  World world;
  engine::GameObject& go = world.scene().createObject("Clock");
  auto& clock = go.addComponent<Tolvane::CameraShake::Clock>();
  auto& target = go.addComponent<Target>();
  clock.SetClockTarget(&target);
  // The clock is not paused yet, so this must relay nothing. Of the three Continue and two Pause
  // calls, one each changes the state and reaches the target.
  clock.Continue();
  clock.Pause();
  clock.Pause();
  EXPECT_TRUE(clock.Paused);
  clock.Continue();
  clock.Continue();
  EXPECT_FALSE(clock.Paused);
  EXPECT_EQ(target.pauses, 1);
  EXPECT_EQ(target.continues, 1);
}

TEST(ShakeManager, APositionalShakeOutOfReachDoesNothingButStillRunsOut) {
  World world;
  // The default reach is 80, so a camera 100 away from the source is beyond it.
  ShakeRig rig(world, {.cameraAt = {0, 0, 100}});
  world.step(kFrame);
  ShakeProcessor* shake = rig.manager->AddShake(glm::vec3(0.0f), "Bump");
  ASSERT_NE(shake, nullptr);
  int frames = 0;
  while (rig.running() > 0 && frames < 200) {
    world.step(kFrame);
    ++frames;
    EXPECT_FALSE(rig.result().DoProcessShake);
  }
  // The same 65 frames as for a shake that is felt: distance takes away the samples, not the
  // running time.
  EXPECT_EQ(frames, 65);
  EXPECT_EQ(shake->rndPos, glm::vec3(0.0f));
}

// Within reach, the closer the camera the stronger the shake; the turn follows the
// direction to the source in the camera's axes.
TEST(ShakeManager, APositionalShakeWeighsItsSampleByCloseness) {
  World world;
  ShakeRig rig(world, {.tune =
                           [](ShakeInfo& info) {
                             info.ShakeRange = engine::AnimationCurve{{0, 2}};
                             // Equal limits leave nothing to chance: the rotation drawn is 36
                             // degrees on each axis.
                             info.MinRotation = info.MaxRotation = glm::vec3(36.0f);
                           },
                       .cameraAt = {0, 0, 60}});
  world.step(kFrame);
  ShakeProcessor* shake = rig.manager->AddShake(glm::vec3(0.0f), "Bump");
  world.step(kFrame);
  ShakeInfo& info = *rig.profiles[0];
  EXPECT_TRUE(info.IsPositionBased);
  float weight = info.ShakeDistanceWeight.evaluate(0.25f);  // (80 - 60) / 80
  // Takes the closeness weight out again to get the bare draw. Each axis reaches at most 2, so its
  // length is at most 2 x sqrt(3), about 3.46.
  glm::vec3 unweighted = shake->rndPos / weight;
  EXPECT_LE(glm::length(unweighted), 2.0f * std::sqrt(3.0f) + 1e-4f);
  EXPECT_GT(glm::length(shake->rndPos), 0.0f);
  // The source lies straight behind the camera: only the z turn survives, reversed.
  float turn = info.ShakeRotationWeightZ.evaluate(0.1f) * 360.0f;
  expectNear(shake->rndRot, glm::vec3(0.0f, 0.0f, -turn), 1e-4f);
}

TEST(ShakeManager, TheOneArgumentFormMakesEveryRunningShakeOfTheProfileNonPositional) {
  World world;
  ShakeRig rig(world);
  world.step(kFrame);
  ShakeProcessor* near = rig.manager->AddShake(glm::vec3(0, 0, 5), "Bump");
  EXPECT_TRUE(rig.profiles[0]->IsPositionBased);
  EXPECT_EQ(rig.profiles[0]->SourcePosition, glm::vec3(0, 0, 5));
  // Source and positional flag live in the profile, which its shakes share. This call therefore
  // changes the one already running near (0, 0, 5) as well.
  ShakeProcessor* plain = rig.manager->AddShake("Bump");
  EXPECT_FALSE(rig.profiles[0]->IsPositionBased);
  EXPECT_EQ(near->Info.get(), plain->Info.get());
}

TEST(ShakeManager, UnknownNamesAreRefusedWithTheirLines) {
  World world;
  ShakeRig rig(world);
  world.step(kFrame);
  // A name that no profile has gives a null pointer and a log line in both forms of AddShake.
  EXPECT_EQ(rig.manager->AddShake("Quake"), nullptr);
  EXPECT_EQ(rig.manager->AddShake(glm::vec3(0.0f), "Quake"), nullptr);
  EXPECT_TRUE(world.logContains("CameraShake, sake info with this name does not exists: Quake"));
  EXPECT_EQ(rig.pool->GetInstance("Rocks"), nullptr);
  EXPECT_TRUE(world.logContains("The name is not a part of the pool: Rocks"));
  EXPECT_EQ(rig.running(), 0u);
  // The refused calls leave both processors free, so a wrong name costs the pool nothing.
  EXPECT_EQ(rig.entry().objects.size(), 2u);
}

TEST(IPool, IsWarmedAtCreationAndCappedAtItsMaximum) {
  World world;
  ShakeRig rig(world, {.minNumber = 2, .maxNumber = 3});
  world.step(kFrame);
  // The pool gathers the instances of an entry under a child object that bears the entry's name.
  engine::GameObject* holder = world.find("Pool/Shake");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->transform().childCount(), 2);
  for (const auto& free : rig.entry().objects) EXPECT_FALSE(free->activeSelf());

  std::vector<ShakeProcessor*> started;
  for (int i = 0; i < 4; ++i) started.push_back(rig.manager->AddShake("Bump"));
  EXPECT_NE(started[2], nullptr);  // the third is made on demand
  // A null result is thus possible for a known name too, and callers have to check for it.
  EXPECT_EQ(started[3], nullptr);  // the fourth finds the pool exhausted
  // The refused request made no object: two in advance and one on demand are all there is.
  EXPECT_EQ(holder->transform().childCount(), 3);
  EXPECT_EQ(rig.running(), 3u);
  EXPECT_EQ(rig.pool->allUsedMap.size(), 3u);
}

TEST(IPool, TakesAnObjectBackOnce) {
  World world;
  ShakeRig rig(world, {.minNumber = 1, .maxNumber = 2});
  world.step(kFrame);
  engine::GameObject* first = rig.pool->GetInstance("Shake");
  // One instance was made in advance, so this second one is made on demand and fills the pool to
  // its maximum.
  engine::GameObject* second = rig.pool->GetInstance("Shake");
  ASSERT_TRUE(first && second);
  first->setActive(true);
  first->transform().setPosition({5, 5, 5});
  rig.pool->ReturnInstance(first);
  // The second return of the same object, and the return of one the pool never gave out, must
  // change nothing. Otherwise one object could be handed to two users.
  rig.pool->ReturnInstance(first);
  rig.pool->ReturnInstance(&world.scene().createObject("Stranger"));
  EXPECT_EQ(rig.entry().objects.size(), 1u);
  EXPECT_EQ(rig.entry().objectsInUse.size(), 1u);
  EXPECT_EQ(rig.pool->allUsedMap.size(), 1u);
  // Coming back also switches the object off and puts it at its holder's origin, so the next user
  // does not inherit this state.
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->transform().localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(rig.pool->GetInstance("Shake"), first);
  // The other instance is still out, so with a maximum of 2 there is nothing left to give.
  EXPECT_EQ(rig.pool->GetInstance("Shake"), nullptr);
}

// However many fixed cameras show, and when none does, a shake runs at one frame a frame.
TEST(ShakeManager, ShakesMoveOnOnceAFrameWhateverNumberOfCamerasAsk) {
  for (int cameras : {0, 1, 2}) {
    World world;
    ShakeRig rig(world);
    // With 0 cameras the only one is switched off, and the shake has to run down without any
    // script asking for the result.
    rig.script->gameObject().setActive(cameras > 0);
    std::vector<game::MyCameraScript*> scripts{rig.script};
    if (cameras == 2) {
      engine::GameObject& second = world.scene().createObject("SecondCamera");
      second.transform().setPosition({5, 0, 0});
      scripts.push_back(&second.addComponent<game::MyCameraScript>());
    }
    world.step(kFrame);
    ShakeProcessor* shake = rig.manager->AddShake("Bump");
    ASSERT_NE(shake, nullptr);
    for (int i = 0; i < 32; ++i) world.step(kFrame);
    // 32 frames use up 0.5 s of the 1 s. If each asking camera moved the shake on, two would have
    // used it all up and none would leave the full second.
    EXPECT_NEAR(shake->CurrentShakeDuration, 0.5f, 1e-4f) << cameras << " cameras";
    if (cameras == 2) {
      // The cameras stand at different places, so each starting position is taken off before the
      // offsets are compared; in one frame both must be the same.
      glm::vec3 first = scripts[0]->transform().position() - scripts[0]->pos;
      glm::vec3 other = scripts[1]->transform().position() - scripts[1]->pos;
      expectNear(first, other);
    }
    // 32 + 33 = 65 frames: the 64 the shake lasts and the one that hands it back.
    for (int i = 0; i < 33; ++i) world.step(kFrame);
    EXPECT_EQ(rig.running(), 0u) << cameras << " cameras: back in the pool";
  }
}

}  // namespace
