/*
 * Fills a table of named sounds once, in the constructor, and looks clips up in it. find returns
 * references to sounds held by the bank, so callers may keep their addresses as long as the bank
 * lives. Only the set of names already warned about changes later.
 */
#include "platform/render/audio_bank.h"

#include "platform/core/errors.h"

namespace engine::audio {
namespace {

Sound samples(Samples s) { return {Sound::Kind::Samples, std::move(s)}; }

}  // namespace

AudioBank::AudioBank() : blip_(samples(blip())) {
  // The names the scene builders give their clips, plus the interface's own cues.
  sounds_.emplace("engine-on", Sound{Sound::Kind::EngineOn, {}});
  sounds_.emplace("engine-off", Sound{Sound::Kind::EngineOff, {}});
  sounds_.emplace("hud-music", samples(music()));
  sounds_.emplace("checkpoint", samples(pickup(0.6f)));
  sounds_.emplace("dog-bark", samples(bark(0.8f)));
  sounds_.emplace("camera-flash", samples(flash(0.3f)));
  sounds_.emplace("skid", samples(skid(1.2f)));
  sounds_.emplace("click", samples(click()));
  sounds_.emplace("coin", samples(coin()));
  sounds_.emplace("count-beep", samples(beep(880.0f, 0.15f)));
  // An octave above count-beep (1760 is twice 880) and three times as long.
  sounds_.emplace("count-go", samples(beep(1760.0f, 0.45f)));
  sounds_.emplace("win", samples(chime(true)));
  sounds_.emplace("loss", samples(chime(false)));
}

const Sound& AudioBank::find(std::string_view name) {
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
  // emplace reports true only for a name not yet in the set, so a clip requested every frame warns
  // once.
  if (warned_.emplace(name).second)
    refuseData("sound", "no recipe for the clip '" + std::string(name) + "'", "a soft blip");
  return blip_;
}

bool AudioBank::knows(std::string_view name) const { return sounds_.contains(name); }

}  // namespace engine::audio
