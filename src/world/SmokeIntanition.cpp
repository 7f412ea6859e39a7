/*
 * Prepares one silent smoke emitter per wheel in awake, which must run before onEnable can switch
 * them on. Enabling starts the smoke and the skid sound together; a delayed call ends the smoke,
 * while the physics step fades the sound.
 */
#include "world/SmokeIntanition.h"

#include "platform/core/errors.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/physics/wheel_collider.h"

namespace game {

void SmokeIntanition::awake() {
  for (const auto& wheel : allWheelColliders) {
    engine::GameObject& smoke =
        engine::instantiate(wheelSmoke, transform().position(), transform().rotation());
    auto* particles = smoke.getComponentInChildren<engine::ParticleSystem>(true);
    if (!particles) {
      engine::throwUsage("SmokeIntanition", "awake", &gameObject(),
                         "wheelSmoke '" + wheelSmoke.name() + "' has no ParticleSystem");
    }
    wheelParticles.emplace_back(particles);
    particles->setEmissionEnabled(false);
    smoke.transform().setParent(&wheel->transform());
    // Set after parenting, so the zero is measured from the wheel and puts the smoke at its
    // origin.
    smoke.transform().setLocalPosition(glm::vec3(0.0f));
  }
}

void SmokeIntanition::onEnable() {
  setSmoking(true);
  audioSkidMarks->playDelayed(0.2f);
  audioSkidMarks->setVolume(1.0f);
  invoke("DisableSmoke", 1.2f, [this] { DisableSmoke(); });
}

void SmokeIntanition::fixedUpdate() {
  if (audioSkidMarks) {
    // Falling from 1 by the elapsed time, the volume reaches zero after about one second; the
    // delayed start at 0.2 s is therefore heard from roughly 0.8 downwards.
    audioSkidMarks->setVolume(audioSkidMarks->volume() - engine::Time::deltaTime());
  }
}

void SmokeIntanition::DisableSmoke() { setSmoking(false); }

void SmokeIntanition::disaleSkidSound() { audioSkidMarks->stop(); }

void SmokeIntanition::setSmoking(bool on) {
  for (const auto& particles : wheelParticles) {
    if (particles) particles->setEmissionEnabled(on);
  }
}

}  // namespace game
