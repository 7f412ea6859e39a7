#include "platform/render/audio_feed.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/engine.h"
#include "platform/media/audio_source.h"
#include "platform/media/camera.h"
#include "platform/packages/vehicle/car_controller.h"
#include "platform/physics/rigidbody.h"

namespace engine::audio {
namespace {

// Distance in metres within which a sound is at full volume; it halves at twice that.
constexpr float kNearDistance = 6.0f;
// How far a sound on one side leans into that ear.
constexpr float kPanWidth = 0.7f;

// Any pitch a script sets is heard as something: no wild speeds, none that is not a number.
float playbackRate(float pitch) {
  return std::isfinite(pitch) ? std::min(std::fabs(pitch), 8.0f) : 1.0f;
}

}  // namespace

struct AudioFeed::Listener {
  glm::vec3 position{0.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
};

EngineRevs engineRevs(float rpm, float minRPM, float maxRPM, float throttle) {
  const float share = std::clamp((rpm - minRPM) / std::max(maxRPM - minRPM, 1.0f), 0.0f, 1.0f);
  const float hz = std::max(rpm, 0.0f) / 60.0f * 2.0f;
  return {hz, 0.2f + 0.5f * share + 0.3f * std::clamp(throttle, 0.0f, 1.0f)};
}

SourceState AudioFeed::stateOf(const AudioSource& source, const Listener& listener) {
  const GameObject& object = source.gameObject();
  SourceState state{.key = source.serial(),
                    .start = source.startCount(),
                    .playing = source.isPlaying(),
                    .sound = source.clip().empty() ? nullptr : &bank_.find(source.clip().name),
                    .loop = source.loop() || source.clip().length <= 0.0f,
                    .rate = playbackRate(source.pitch())};
  float gain = source.effectiveVolume(), pan = 0.0f;
  // Sounds on bodies in the world (vehicles) are placed; the interface's are not.
  if (object.getComponentInParent<Rigidbody>()) {
    const glm::vec3 offset = object.transform().position() - listener.position;
    const float distance = glm::length(offset);
    gain *= kNearDistance / std::max(distance, kNearDistance);
    if (distance > 0.01f) pan = kPanWidth * glm::dot(offset / distance, listener.right);
  }
  state.left = gain * std::min(1.0f, 1.0f - pan);
  state.right = gain * std::min(1.0f, 1.0f + pan);
  if (const auto* car = object.getComponentInParent<vehicle::CarController>()) {
    const EngineRevs revs = engineRevs(car->engineRPM(), car->drivetrain.minRPM,
                                       car->drivetrain.maxRPM, car->throttleInput());
    state.engineHz = revs.hz;
    state.brightness = revs.brightness;
  } else {
    state.engineHz = 30.0f * state.rate;  // an engine clip off a vehicle idles at its pitch
    state.brightness = 0.3f;
  }
  return state;
}

void AudioFeed::collectShots(const AudioSource& source, std::uint64_t key) {
  const auto& history = source.oneShots();
  auto heard = shotsHeard_.find(key);
  std::size_t fresh = 0;
  if (heard != shotsHeard_.end()) {
    fresh = static_cast<std::size_t>(source.oneShotCount() - heard->second);
  } else {
    fresh = static_cast<std::size_t>(std::count_if(
        history.begin(), history.end(), [&](const auto& shot) { return shot.time >= lastTime_; }));
  }
  fresh = std::min(fresh, history.size());
  for (std::size_t i = history.size() - fresh; i < history.size(); ++i)
    shots_.push_back({key, &bank_.find(history[i].clip), history[i].volumeScale});
}

void AudioFeed::gather() {
  Listener listener;
  if (const Camera* camera = Camera::main()) {
    listener.position = camera->transform().position();
    listener.right = camera->transform().right();
  }
  sources_.clear();
  shots_.clear();
  heardNow_.clear();
  for (AudioSource* source : findObjectsOfType<AudioSource>()) {
    if (!source->enabled()) continue;  // a disabled source is silent, one-shots and all
    const std::uint64_t key = source->serial();
    sources_.push_back(stateOf(*source, listener));
    collectShots(*source, key);
    heardNow_[key] = source->oneShotCount();
  }
  std::swap(shotsHeard_, heardNow_);
  cues_.gather(sources_, shots_);
  lastTime_ = Time::time();
}

}  // namespace engine::audio
