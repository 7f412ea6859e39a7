/*
 * Turns changes in the active state of certain named objects into one-shot sounds. Each gather
 * walks the loaded objects, lets ruleFor pick a cue by name, and compares the state with the one
 * stored in wasOn_ by the previous gather. Clips queued through cue are added after those and the
 * queue is emptied.
 */
#include "platform/render/audio_cues.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/core/engine.h"
#include "platform/media/audio_listener.h"

namespace engine::audio {
namespace {

// "Coin12" passes and "CoinBag" does not; plain "Coin" passes too, since all_of is true for an
// empty rest.
bool numbered(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem)) return false;
  name.remove_prefix(stem.size());
  return std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(c); });
}

}  // namespace

const AudioCues::Rule* AudioCues::ruleFor(const GameObject& object) {
  // Static, because the caller receives a pointer to one of these.
  static constexpr Rule kBeep{"count-beep", true}, kGo{"count-go", true}, kWin{"win", true},
      kLoss{"loss", true}, kCoin{"coin", false};
  const std::string_view name = object.name();
  if (name == "Count3" || name == "Count2" || name == "Count1") return &kBeep;
  if (name == "CountGO") return &kGo;
  const Transform* parent = object.transform().parent();
  const bool results = parent && parent->gameObject().name() == "Panel";
  if (results && name == "Win") return &kWin;
  if (results && name == "Fail") return &kLoss;
  if (numbered(name, "Coin")) return &kCoin;
  return nullptr;
}

void AudioCues::gather(std::vector<SourceState>& sources, std::vector<OneShotStart>& shots) {
  const float master = AudioListener::volume();
  // Carries the master volume for kKey, the key that the one-shots below are pushed under.
  sources.push_back({.key = kKey, .left = master, .right = master});
  nowOn_.clear();
  Engine::require().forEachLoadedObject([&](GameObject& object) {
    const Rule* rule = ruleFor(object);
    if (!rule) return;
    // A coin switches only itself off; its level being hidden is no pick-up.
    const bool on = rule->onActivation ? object.activeInHierarchy() : object.activeSelf();
    nowOn_[object.serial()] = on;
    const auto before = wasOn_.find(object.serial());
    // A first sighting is only recorded, so objects already on when a scene loads stay quiet.
    if (before == wasOn_.end() || before->second == on) return;  // first seen, or unchanged
    // A coin has onActivation false, so going from on to off matches and sounds; its return to on
    // does not.
    if (on == rule->onActivation) shots.push_back({kKey, &bank_.find(rule->clip), 1.0f});
  });
  // This gather's states become the next one's baseline, and objects no longer loaded drop out
  // without a sound.
  std::swap(wasOn_, nowOn_);
  for (const std::string& clip : pending_) shots.push_back({kKey, &bank_.find(clip), 1.0f});
  pending_.clear();
}

}  // namespace engine::audio
