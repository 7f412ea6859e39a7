/*
 * Plays clips on AudioSource components and checks state and counters, since nothing is heard in a
 * test. Two clocks matter: a delayed start counts scaled game time, while a clip that has started
 * runs out in real time. The listener's volume is global, multiplies each source's own volume, and
 * is reset by a new World.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"
#include "platform/testkit/world.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Time;
using engine::testkit::World;

namespace {

// Frames of 0.05 s real time, so the numbers below fall between frames.
constexpr double kFrame = 0.05;

TEST(AudioSourceTest, PlayDelayedWaitsScaledGameTime) {
  World world;
  auto& skid =
      world.scene().createObject("Skid").addComponent<AudioSource>(AudioClip{"skid", 5}, false);
  Time::setTimeScale(0.5f);
  world.step(kFrame);
  skid.playDelayed(0.2f);  // 0.4 s of real time at half speed

  // 0.3 s of real time is 0.15 s of game time, short of the 0.2 s delay. The next 0.15 s bring it
  // to 0.225 s, which is past it.
  world.runFor(0.3, kFrame);
  EXPECT_FALSE(skid.isPlaying());
  EXPECT_TRUE(skid.isScheduled());
  world.runFor(0.15, kFrame);
  EXPECT_TRUE(skid.isPlaying());
  EXPECT_FALSE(skid.isScheduled());
  EXPECT_EQ(skid.startCount(), 1u);
}

TEST(AudioSourceTest, AClipOfKnownLengthEndsInRealTimeWhateverTheTimeScale) {
  World world;
  auto& bark =
      world.scene().createObject("Dog").addComponent<AudioSource>(AudioClip{"bark", 0.5f}, false);
  Time::setTimeScale(0.001f);  // the pause menu's near freeze
  bark.play();
  // The clip is 0.5 s long, so it still plays at 0.4 s and is over at 0.6 s. Game time has moved
  // by just 0.0006 s by then, so the end must come from the real clock.
  world.runFor(0.4, kFrame);
  EXPECT_TRUE(bark.isPlaying());
  world.runFor(0.2, kFrame);
  EXPECT_FALSE(bark.isPlaying());

  // Looping, the clip outlasts two of its lengths and needs stop() to end.
  bark.setLoop(true);
  bark.play();
  world.runFor(1.0, kFrame);
  EXPECT_TRUE(bark.isPlaying());
  bark.stop();
  EXPECT_FALSE(bark.isPlaying());
}

TEST(AudioSourceTest, DisabledSourceDoesNotPlayAndDisablingStopsIt) {
  World world;
  auto& engineSound =
      world.scene().createObject("Engine").addComponent<AudioSource>(AudioClip{"engine"});
  EXPECT_TRUE(engineSound.isPlaying());  // plays on awake, until stopped
  engineSound.setEnabled(false);
  EXPECT_FALSE(engineSound.isPlaying());

  engineSound.play();
  // One-shots are refused by a disabled source as well, and a refused one is not counted.
  engineSound.playOneShot(AudioClip{"horn"});
  EXPECT_FALSE(engineSound.isPlaying());
  EXPECT_EQ(engineSound.oneShotCount(), 0u);
  EXPECT_TRUE(world.logContains("can't play a disabled audio source"));

  engineSound.setEnabled(true);
  engineSound.playDelayed(1.0f);
  // Going inactive drops the pending delay, and coming back starts the source at once because it
  // plays on awake.
  engineSound.gameObject().setActive(false);
  engineSound.gameObject().setActive(true);
  world.runFor(1.5);
  EXPECT_TRUE(engineSound.isPlaying());  // replayed on enable, not by the dropped delay
  // The starts are the one on awake, the one on setEnabled(true) and the one on reactivation. The
  // refused play() adds none, and a surviving delay would have made a fourth.
  EXPECT_EQ(engineSound.startCount(), 3u);
}

TEST(AudioSourceTest, OneShotsAreRecordedWithoutChangingTheSource) {
  World world;
  auto& hud = world.scene().createObject("Hud").addComponent<AudioSource>();
  hud.playOneShot(AudioClip{"coin"}, 0.5f);
  hud.playOneShot(AudioClip{});  // no clip, nothing heard
  ASSERT_EQ(hud.oneShots().size(), 1u);
  EXPECT_EQ(hud.oneShots()[0].clip, "coin");
  EXPECT_FLOAT_EQ(hud.oneShots()[0].volumeScale, 0.5f);
  // One-shots run beside the source's own clip, so they don't make it count as playing.
  EXPECT_FALSE(hud.isPlaying());
}

TEST(AudioListenerTest, MasterVolumeIsClampedAndScalesEverySource) {
  World world;
  auto& music = world.scene().createObject("Music").addComponent<AudioSource>();
  music.setVolume(0.5f);
  engine::AudioListener::setVolume(2.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  // 0.5 times the clamped 1 is 0.5; an unclamped 2 would give 1. Likewise -1 is raised to 0, so
  // the product never turns negative.
  EXPECT_FLOAT_EQ(music.effectiveVolume(), 0.5f);
  engine::AudioListener::setVolume(-1.0f);
  EXPECT_FLOAT_EQ(music.effectiveVolume(), 0.0f);
}

TEST(AudioListenerTest, EachWorldStartsAtFullVolume) {
  {
    World world;
    engine::AudioListener::setVolume(0.0f);
  }
  World world;
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

}  // namespace
