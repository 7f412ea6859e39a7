// The desktop sound: the mixer on its own, and fed from a small scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/core/engine.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"
#include "platform/media/camera.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/audio_bank.h"
#include "platform/render/audio_device.h"
#include "platform/render/audio_feed.h"
#include "platform/render/audio_mixer.h"
#include "platform/testkit/world.h"

namespace {

using engine::audio::AudioMixer;
using engine::audio::OneShotStart;
using engine::audio::Samples;
using engine::audio::Sound;
using engine::audio::SourceState;

// Each sample holds the same level, so a mixed frame is just the sum of level times gain over the
// voices sounding, whichever frame is looked at.
Sound steady(float level, std::size_t frames) {
  return {Sound::Kind::Samples, Samples(frames, level)};
}

// The state keeps a pointer to `sound`, so the Sound has to outlive the updates and mixes that use
// it. `start` is 1 in every state made here, so handing the state to a later update does not
// announce a new start.
SourceState playing(std::uint64_t key, const Sound& sound, float gain, bool loop = false) {
  return {.key = key,
          .start = 1,
          .playing = true,
          .sound = &sound,
          .loop = loop,
          .left = gain,
          .right = gain};
}

// `frames` stereo frames of the mixer's output, left channel only, as floats.
std::vector<float> mixLeft(AudioMixer& mixer, std::size_t frames) {
  // The output is interleaved, left then right, so 400 frames need 800 samples and the loop below
  // reads the even indexes.
  std::vector<std::int16_t> stereo(frames * 2);
  // Mixing moves the voices on: a second call gives the frames that follow, not the same ones
  // again.
  mixer.mix(stereo);
  std::vector<float> left;
  for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i] / 32767.0f);
  return left;
}

TEST(AudioMixerTest, AOneShotPlaysOnceOverALoopingSource) {
  // The loop is half as long as the shot, so by frame 100 the shot has just ended and the loop has
  // been round twice.
  const Sound loop = steady(0.1f, 50), shot = steady(0.3f, 100);
  AudioMixer mixer;
  const SourceState source = playing(7, loop, 1.0f, true);
  // The shot carries the source's own key and still gets a voice beside it: 0.1 + 0.3 = 0.4 while
  // both sound.
  const OneShotStart start{.key = 7, .sound = &shot, .volumeScale = 1.0f};
  mixer.update({&source, 1}, {&start, 1});
  std::vector<float> out = mixLeft(mixer, 400);
  EXPECT_NEAR(out[0], 0.4f, 1e-3);
  EXPECT_NEAR(out[99], 0.4f, 1e-3);
  EXPECT_NEAR(out[100], 0.1f, 1e-3);  // the shot is over, the loop goes on past its end
  EXPECT_NEAR(out[399], 0.1f, 1e-3);
  mixer.update({&source, 1}, {});  // the next frame starts no new shot
  out = mixLeft(mixer, 200);
  EXPECT_TRUE(
      std::all_of(out.begin(), out.end(), [](float v) { return std::abs(v - 0.1f) < 1e-3; }));
  // The finished shot has given up its voice, and the second update with the same source added
  // none.
  EXPECT_EQ(mixer.activeVoices(), 1u);
}

TEST(AudioMixerTest, PitchChangesThePlaybackRate) {
  Sound ramp{Sound::Kind::Samples, {}};
  // Sample i is i / 2000, so an output value tells which position of the clip was read: 0.3 means
  // sample 600.
  for (int i = 0; i < 1000; ++i) ramp.samples.push_back(static_cast<float>(i) / 2000.0f);
  struct Case {
    float rate;
    std::size_t frame;
    float expected;
  };
  // Frame f reads position f * rate. At half rate, frame 301 falls on 150.5, which only
  // interpolation between samples 150 and 151 can give. At double rate the 1000 samples last 500
  // frames, so frame 600 is silent.
  const Case cases[] = {
      {1.0f, 300, 300 / 2000.0f},     // as made
      {2.0f, 300, 600 / 2000.0f},     // an octave up: twice as far into the clip
      {0.5f, 301, 150.5f / 2000.0f},  // an octave down, between two samples
      {2.0f, 600, 0.0f},              // and over after half the frames
  };
  for (const Case& c : cases) {
    // The cases share key 1, so each gets a mixer of its own and no voice is carried over from the
    // case before.
    AudioMixer mixer;
    SourceState source = playing(1, ramp, 1.0f);
    source.rate = c.rate;
    mixer.update({&source, 1}, {});
    EXPECT_NEAR(mixLeft(mixer, 1000)[c.frame], c.expected, 1e-4) << "rate " << c.rate;
  }
}

TEST(AudioMixerTest, OverloadClampsInsteadOfWrapping) {
  const Sound loud = steady(0.9f, 100), low = steady(-0.9f, 100);
  for (const Sound* sound : {&loud, &low}) {
    AudioMixer mixer;
    // Three separate keys make three voices, which add up to 2.7 times full scale, more than 16
    // bits can hold.
    const SourceState sources[] = {playing(1, *sound, 1.0f), playing(2, *sound, 1.0f),
                                   playing(3, *sound, 1.0f)};
    mixer.update(sources, {});
    std::vector<std::int16_t> stereo(20);
    mixer.mix(stereo);
    // The clamp is symmetric: the lower limit is -32767, not the -32768 that the type could still
    // hold.
    for (std::int16_t v : stereo) EXPECT_EQ(v, sound == &loud ? 32767 : -32767);
  }
}

// A scene with a camera at the origin looking along +Z, and the feed and mixer behind it.
struct Stage {
  // The order of these members matters. The feed is built from the bank, so the bank comes first,
  // and destruction runs backwards, so the mixer goes before the bank whose sounds it was handed.
  engine::testkit::World world;
  engine::audio::AudioBank bank;
  engine::audio::AudioFeed feed{bank};
  AudioMixer mixer;

  Stage() {
    engine::Engine::BuildScope scope(world.engine());
    auto& camera = world.scene().createObject("Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
  }
  // A Rigidbody is what makes the feed place the sound in the world, so `at` has no effect on the
  // gains without `body`. The returned reference belongs to the scene and is good only while the
  // stage and the object live.
  engine::AudioSource& source(const char* clip, glm::vec3 at = {}, bool body = false) {
    engine::Engine::BuildScope scope(world.engine());
    auto& object = world.scene().createObject(clip);
    object.transform().setPosition(at);
    if (body) object.addComponent<engine::Rigidbody>();
    return object.addComponent<engine::AudioSource>(engine::AudioClip{clip, 0.6f}, false);
  }
  // One frame of the desktop game's sound: the engine's frame, then the feed.
  std::vector<float> frame(std::size_t frames = 1024) {
    // The order is fixed: the step settles what the test changed, gather reads the sources and
    // shots from the scene as this frame left it, and update hands them to the mixer before it
    // renders.
    world.step();
    feed.gather();
    mixer.update(feed.sources(), feed.shots());
    return mixLeft(mixer, frames);
  }
};

TEST(AudioFeedTest, APlayingSourceIsHeardAtItsEffectiveVolume) {
  struct Case {
    float volume, master;
    bool mute;
  };
  // Volume and master multiply, so the third row is heard at 0.5 * 0.5 = 0.25. Mute gives 0
  // whatever the two are.
  const Case cases[] = {
      {1, 1, false}, {0.5f, 1, false}, {0.5f, 0.5f, false}, {1, 0, false}, {1, 1, true}};
  for (const Case& c : cases) {
    Stage stage;
    engine::AudioSource& pick = stage.source("checkpoint");
    pick.setVolume(c.volume);
    pick.setMute(c.mute);
    // The master volume is set on the class, not on an object, so every case sets its own instead
    // of relying on what the last one left.
    engine::AudioListener::setVolume(c.master);
    pick.play();
    const std::vector<float> out = stage.frame(4000);
    const Samples& clip = stage.bank.find("checkpoint").samples;
    const float gain = pick.effectiveVolume();
    EXPECT_FLOAT_EQ(gain, c.mute ? 0.0f : c.volume * c.master);
    // One step of the 16-bit output is all the difference allowed. Sample i of the clip must come
    // out at frame i even at the end of the 4000, so a small drift in the rate would show.
    for (std::size_t i : {100u, 1234u, 3999u})
      EXPECT_NEAR(out[i], clip[i] * gain, 1.0f / 32767) << c.volume << " " << c.master;
  }
}

TEST(AudioFeedTest, AStoppedOrGoneSourceFallsSilentTheNextFrame) {
  using Action = void (*)(engine::AudioSource&);
  const Action actions[] = {
      [](engine::AudioSource& s) { s.stop(); },
      [](engine::AudioSource& s) { s.setEnabled(false); },
      [](engine::AudioSource& s) { s.gameObject().setActive(false); },
      [](engine::AudioSource& s) { engine::destroy(s.gameObject()); },
  };
  for (std::size_t a = 0; a < std::size(actions); ++a) {
    Stage stage;
    engine::AudioSource& music = stage.source("hud-music");
    music.setLoop(true);
    music.play();
    // This frame proves that the loop is audible, so the silence later is down to the action.
    const std::vector<float> before = stage.frame();
    EXPECT_GT(*std::max_element(before.begin(), before.end()), 0.01f) << a;
    // The last action destroys the source's object, so `music` must not be used after this line.
    actions[a](music);
    // The first 300 frames, about 6 ms at 48000 a second, are left to the fade. From there on the
    // samples must be exactly zero.
    const std::vector<float> after = stage.frame();
    // A few milliseconds of fade, then nothing.
    EXPECT_TRUE(std::all_of(after.begin() + 300, after.end(), [](float v) { return v == 0.0f; }))
        << "action " << a;
    // The voice count is read one frame later, so a voice that faded out in the last mix has had
    // another update in which to be dropped.
    stage.frame();
    EXPECT_EQ(stage.mixer.activeVoices(), 0u) << a;
  }
}

TEST(AudioFeedTest, EachOneShotIsHeardOnceAndARestartPlaysFromTheTop) {
  Stage stage;
  engine::AudioSource& dog = stage.source("");
  dog.playOneShot({"dog-bark", 0.8f});
  const std::vector<float> first = stage.frame(200);
  const Samples& bark = stage.bank.find("dog-bark").samples;
  EXPECT_NEAR(first[150], bark[150], 1.0f / 32767);
  // The feed keeps the shots of its last gather, so they can still be read after the frame. The
  // next gather replaces them.
  EXPECT_EQ(stage.feed.shots().size(), 1u);
  stage.frame(200);
  EXPECT_TRUE(stage.feed.shots().empty());  // already heard

  engine::AudioSource& pick = stage.source("checkpoint");
  pick.play();
  stage.frame(2000);
  pick.play();  // passed again: the clip starts over
  const std::vector<float> again = stage.frame(200);
  const Samples& clip = stage.bank.find("checkpoint").samples;
  // The bark has run for 200 + 200 + 2000 frames, so frame 150 is its sample 2550, still sounding
  // under the clip. The clip is at its sample 150, where without the restart it would be at 2150.
  // Two sounds are added, hence the doubled tolerance.
  EXPECT_NEAR(again[150], clip[150] + bark[2550], 2.0f / 32767);
}

TEST(AudioFeedTest, AWildPitchPlaysAtABoundedRate) {
  // Three ways for a pitch to be useless as a rate: not a number, far too large and negative.
  for (float pitch : {std::numeric_limits<float>::quiet_NaN(), 1e9f, -2.0f}) {
    Stage stage;
    engine::AudioSource& skid = stage.source("skid");
    skid.setPitch(pitch);
    skid.play();
    stage.frame(2000);
    const float rate = stage.feed.sources()[0].rate;
    // Written as two comparisons that have to hold, so a rate that is still NaN fails: both are
    // false for NaN.
    EXPECT_TRUE(rate >= 0.0f && rate <= 8.0f) << pitch << " gave " << rate;
  }
}

TEST(AudioFeedTest, SoundsOnBodiesFadeWithDistanceAndPanToTheirSide) {
  struct Case {
    glm::vec3 at;
    bool body;
    float left, right;
  };
  // The gain is full up to a distance of 6 and then falls as 6 / distance: 6 / 60 = 0.1 and 6 / 12
  // = 0.5. For a sound fully to one side, the far ear gets 0.3 of the near one's gain: 0.5 * 0.3 =
  // 0.15.
  const Case cases[] = {
      {{0, 0, 3}, true, 1.0f, 1.0f},     // near and ahead: full, centred
      {{0, 0, 60}, true, 0.1f, 0.1f},    // ten times the near distance: a tenth
      {{12, 0, 0}, true, 0.15f, 0.5f},   // to the right
      {{-12, 0, 0}, true, 0.5f, 0.15f},  // to the left
      {{0, 0, 60}, false, 1.0f, 1.0f},   // not in the world (the interface): not placed
  };
  for (const Case& c : cases) {
    Stage stage;
    stage.source("skid", c.at, c.body).play();
    // A few frames are enough, because the gains are read from the feed and not from the mixed
    // sound.
    stage.frame(16);
    ASSERT_EQ(stage.feed.sources().size(), 2u);  // and the interface cues' own, last
    EXPECT_NEAR(stage.feed.sources()[0].left, c.left, 1e-4) << c.at.x << " " << c.at.z;
    EXPECT_NEAR(stage.feed.sources()[0].right, c.right, 1e-4) << c.at.x << " " << c.at.z;
  }
}

// Rising zero crossings of the mixed left channel: the engine's firing rate.
int crossings(const std::vector<float>& out) {
  int n = 0;
  // The comparison adds 0 or 1. Counting only the rise takes each cycle once, where counting both
  // directions would double the rate.
  for (std::size_t i = 1; i < out.size(); ++i) n += out[i - 1] < 0 && out[i] >= 0;
  return n;
}

TEST(AudioFeedTest, TheEngineSoundRisesWithTheRevs) {
  Stage stage;
  engine::vehicle::CarController* car = nullptr;
  {
    engine::Engine::BuildScope scope(stage.world.engine());
    auto& object = stage.world.scene().createObject("Car");
    car = &object.addComponent<engine::vehicle::CarController>();
    car->engineSoundOn = &object.addComponent<engine::AudioSource>(engine::AudioClip{"engine-on"});
  }
  car->setEnabled(false);  // no wheels here: the drivetrain is revved by hand
  car->engineSoundOn->setLoop(true);
  car->engineSoundOn->play();
  // 48000 frames are one second, so the number of crossings can be compared directly with a rate
  // in Hz.
  const std::vector<float> idle = stage.frame(48000);
  const float idleHz = stage.feed.sources()[0].engineHz;
  for (int i = 0; i < 200; ++i) car->drivetrain.update(0.0f, 1.0f, false, 0.02f);
  // A precondition: had the revs stayed low, the comparisons below would say nothing about the
  // sound.
  ASSERT_GT(car->engineRPM(), 3000.0f);
  stage.frame(4800);  // let the glide settle
  const std::vector<float> revved = stage.frame(48000);
  EXPECT_GT(stage.feed.sources()[0].engineHz, idleHz * 3);
  // A second of sound: the crossings are the firing rate, give or take the rumble.
  EXPECT_NEAR(crossings(idle), idleHz, idleHz * 0.2f);
  EXPECT_GT(crossings(revved), crossings(idle) * 3);
  // Called directly, without a scene, at both ends of the range: 900 with a last argument of 0
  // against 6800 with 1.
  const auto low = engine::audio::engineRevs(900, 900, 6800, 0);
  const auto high = engine::audio::engineRevs(6800, 900, 6800, 1);
  EXPECT_LT(low.brightness, high.brightness);  // the timbre opens up with the revs
}

TEST(AudioFeedTest, AnUnknownClipGetsTheBlipAndOneWarning) {
  Stage stage;
  // Two sources with the same unknown clip over two frames give several occasions to warn, yet the
  // log may name the clip just once.
  stage.source("trumpet").play();
  stage.source("trumpet").play();
  stage.frame();
  stage.frame();
  const Samples& blip = stage.bank.find("any-other").samples;
  // Comparing addresses shows that unknown names share one sound instead of each getting a copy.
  EXPECT_EQ(&stage.bank.find("trumpet").samples, &blip);
  const auto& lines = stage.world.logLines();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& l) { return l.find("'trumpet'") != std::string::npos; }),
      1);
  // `find` answers for unknown names too, so only `knows` can tell that a name has a sound of its
  // own and not the blip.
  for (const char* name :
       {"engine-on", "engine-off", "hud-music", "checkpoint", "dog-bark", "camera-flash", "skid",
        "click", "coin", "count-beep", "count-go", "win", "loss"})
    EXPECT_TRUE(stage.bank.knows(name)) << name;
}

TEST(AudioFeedTest, TheInterfaceCuesSoundWhenTheirObjectsTurnOnOrACoinTurnsOff) {
  struct Case {
    const char* parent;
    const char* name;
    bool startsOn;
    bool hideParent;   // instead of switching the object itself
    const char* clip;  // nullptr: no cue
  };
  // A cue depends on the parent's name as well as the object's. Coins work the other way round, on
  // turning off, and CoinText shows that a name beginning with Coin is not enough.
  const Case cases[] = {
      {"ReadyToGo", "Count3", false, false, "count-beep"},
      {"ReadyToGo", "CountGO", false, false, "count-go"},
      {"Panel", "Win", false, false, "win"},
      {"Panel", "Fail", false, false, "loss"},
      {"Elsewhere", "Win", false, false, nullptr},  // not the results panel
      {"Coins", "Coin12", true, false, "coin"},     // picked up: it hides itself
      {"Coins", "Coin3", true, true, nullptr},      // its level was hidden: no pick-up
      {"Coins", "CoinText", true, false, nullptr},
  };
  for (const Case& c : cases) {
    Stage stage;
    engine::GameObject* object = nullptr;
    {
      engine::Engine::BuildScope scope(stage.world.engine());
      engine::GameObject& parent = stage.world.scene().createObject(c.parent);
      object = &stage.world.scene().createObject(c.name, &parent.transform());
      object->setActive(c.startsOn);
    }
    stage.frame(16);
    EXPECT_TRUE(stage.feed.shots().empty()) << c.name;  // what is there at first is no cue
    // Hiding the parent leaves the coin's own switch alone, and that is the difference between a
    // level going away and a pick-up.
    engine::GameObject& target =
        c.hideParent ? object->transform().parent()->gameObject() : *object;
    // Each case flips the state it began with: what was off turns on, what was on turns off.
    target.setActive(!c.startsOn);
    engine::AudioListener::setVolume(0.5f);
    stage.frame(16);
    const auto shots = stage.feed.shots();
    ASSERT_EQ(shots.size(), c.clip ? 1u : 0u) << c.parent << "/" << c.name;
    // Without a cue the list is empty, so the reads of shots[0] below have to be skipped.
    if (!c.clip) continue;
    EXPECT_EQ(shots[0].sound, &stage.bank.find(c.clip)) << c.name;
    // The cues' own source comes last in the list, so back() finds it.
    EXPECT_FLOAT_EQ(stage.feed.sources().back().left, 0.5f);  // through the master volume
  }
}

TEST(AudioFeedTest, AnInterfaceCueIsHeardOnceWithTheNextFrame) {
  Stage stage;
  // The cue is asked for between frames and waits for the gather in the next one. The gather after
  // that finds nothing new.
  stage.feed.cue("click");
  stage.frame(16);
  ASSERT_EQ(stage.feed.shots().size(), 1u);
  EXPECT_EQ(stage.feed.shots()[0].sound, &stage.bank.find("click"));
  stage.frame(16);
  EXPECT_TRUE(stage.feed.shots().empty());
}

TEST(AudioDeviceTest, OpensWithTheDummyDriverAndRunsSilentWithoutOne) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    // SDL chooses its audio driver from this variable when its audio starts, so it is set ahead of
    // open. The final 1 overwrites the value of the round before.
    setenv("SDL_AUDIODRIVER", driver, 1);
    engine::testkit::World world;
    {
      engine::Engine::BuildScope scope(world.engine());
      world.scene().createObject("Music").addComponent<engine::AudioSource>(
          engine::AudioClip{"hud-music"});
    }
    engine::AudioDevice device;
    EXPECT_EQ(device.open(), std::string(driver) == "dummy") << driver;
    // The loop runs after a failed open as well: feeding must be harmless when no device was
    // opened.
    for (int i = 0; i < 10; ++i) {
      world.step();
      device.feed();
    }
  }
  // The variable belongs to the whole process, so leaving it set would hand the missing driver to
  // later tests.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
