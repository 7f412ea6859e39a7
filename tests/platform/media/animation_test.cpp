/*
 * Checks the media components that carry state from frame to frame: clip playback with timed
 * events, animator parameters, particle emission and the global quality level. The animation tests
 * build their object through crane and then move time on in steps of 0.05 s, reading what the
 * event callbacks left in local variables. The other tests set a state and read it straight back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/animation.h"
#include "platform/media/animator.h"
#include "platform/media/particle_system.h"
#include "platform/media/quality_settings.h"
#include "platform/testkit/world.h"

using engine::Animation;
using engine::AnimationClip;
using engine::testkit::World;

namespace {

// An Animation that has its clips before it wakes, as a scene builder makes it.
Animation& crane(World& world, AnimationClip clip) {
  engine::GameObject& object = world.scene().createObject("Crane");
  // While this scope lives the new component doesn't wake. It ends when the function returns,
  // after addClip, so the clip is there when the component is enabled and starts it.
  engine::Engine::BuildScope scope(world.engine());
  auto& animation = object.addComponent<Animation>();
  animation.addClip(std::move(clip));
  return animation;
}

TEST(AnimationTest, EventsFireAsThePlayheadPassesThemAndTheClipEnds) {
  World world;
  std::vector<std::string> heard;
  // The events are listed out of time order on purpose; they have to fire by time, at 0.25, 0.8
  // and 1.0.
  Animation& lift = crane(world, {"Lift",
                                  1.0f,
                                  false,
                                  {{0.8f, [&] { heard.push_back("release"); }},
                                   {0.25f, [&] { heard.push_back("pick"); }},
                                   {1.0f, [&] { heard.push_back("end"); }}}});
  EXPECT_TRUE(lift.isPlaying("Lift"));  // the first clip plays on enable

  world.runFor(0.5, 0.05);
  EXPECT_EQ(heard, (std::vector<std::string>{"pick"}));
  // A restart would put the playhead back at 0, and the next 0.7 s would then fire "pick" again
  // and stop short of "release" at 0.8.
  lift.play("Lift");  // already playing: goes on
  world.runFor(0.7, 0.05);
  EXPECT_EQ(heard, (std::vector<std::string>{"pick", "release", "end"}));
  EXPECT_FALSE(lift.isPlaying());
  // The clip stays the current one after it has ended.
  EXPECT_EQ(lift.clip(), "Lift");
}

TEST(AnimationTest, DisablingHoldsThePlayheadAndUnknownClipsAreRefused) {
  World world;
  int released = 0;
  Animation& lift = crane(world, {"Lift", 1.0f, false, {{0.5f, [&] { ++released; }}}});
  world.runFor(0.2, 0.05);
  lift.setEnabled(false);
  // A playhead that ran on would pass the event at 0.5 here. Held at 0.2, it gets there during the
  // 0.4 s after enabling, and fires once.
  world.runFor(2.0, 0.05);
  EXPECT_EQ(released, 0);
  lift.setEnabled(true);
  world.runFor(0.4, 0.05);
  EXPECT_EQ(released, 1);

  EXPECT_FALSE(lift.play("Gallop"));
  EXPECT_TRUE(world.logContains("no clip named 'Gallop'"));
}

TEST(AnimatorTest, ParametersReadBackAndTriggersAreConsumedOnce) {
  World world;
  auto& dog = world.scene().createObject("Dog").addComponent<engine::Animator>();
  EXPECT_FALSE(dog.getBool("walk"));
  dog.setBool("walk", true);
  dog.setFloat("speed", 2.5f);
  dog.setTrigger("jump");
  EXPECT_TRUE(dog.getBool("walk"));
  EXPECT_FLOAT_EQ(dog.getFloat("speed"), 2.5f);
  // Consuming reads the trigger and clears it in one call, so the second call finds nothing.
  EXPECT_TRUE(dog.consumeTrigger("jump"));
  EXPECT_FALSE(dog.consumeTrigger("jump"));
}

TEST(ParticleSystemTest, EmitsOnlyWhilePlayingWithEmissionOn) {
  World world;
  auto& smoke = world.scene().createObject("Smoke").addComponent<engine::ParticleSystem>();
  EXPECT_TRUE(smoke.isEmitting());  // plays on awake
  smoke.setEmissionEnabled(false);
  EXPECT_FALSE(smoke.isEmitting());
  smoke.setEmissionEnabled(true);
  // Deactivating the object stops playback itself, although emission is switched on again.
  smoke.gameObject().setActive(false);
  EXPECT_FALSE(smoke.isPlaying());
}

TEST(QualitySettingsTest, LevelsOutsideTheListAreClamped) {
  World world;
  engine::QualitySettings::setQualityLevel(6, true);
  EXPECT_EQ(engine::QualitySettings::qualityLevel(), 6);
  // Passing false takes the level but leaves its expensive changes out, which
  // expensiveChangesApplied reports.
  engine::QualitySettings::setQualityLevel(2, false);
  EXPECT_EQ(engine::QualitySettings::qualityLevel(), 2);
  EXPECT_FALSE(engine::QualitySettings::expensiveChangesApplied());
  // 6 is the highest level, so 99 ends up there and the log names the number asked for.
  engine::QualitySettings::setQualityLevel(99);
  EXPECT_EQ(engine::QualitySettings::qualityLevel(), 6);
  EXPECT_TRUE(world.logContains("Quality level 99 does not exist"));
}

}  // namespace
