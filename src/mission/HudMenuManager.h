#pragma once
#include "platform/core/engine.h"
#include "platform/core/process_reset.h"
#include "platform/media/audio_clip.h"

namespace engine {
class AudioSource;
class Camera;
class Image;
}  // namespace engine

namespace game {

// The mission HUD and the one place a mission ends: a win goes through GameComplete,
// everything else through GameOver, which opens the revive offer or the results. It also
// keeps the health bar, barks the dog now and then, and carries out a granted revive.
class HudMenuManager : public engine::Behaviour {
 public:
  static inline engine::Ref<HudMenuManager> instance;
  engine::Ref<engine::GameObject> gameOverMenu;
  engine::Ref<engine::AudioSource> Audio;
  engine::Ref<engine::AudioSource> dogAudioSource;
  engine::AudioClip dogBark;
  // Written by the in-mission sensitivity sliders.
  static inline float sensitivity = 0.0f;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::GameObject> BlackCurtain;
  engine::Ref<engine::GameObject> reviveMenu;
  engine::Ref<engine::Camera> vehicleCameraView;
  engine::Ref<engine::GameObject> CameraTutorial;
  engine::Ref<engine::GameObject> JoyStickTutorial;
  static constexpr float MAX_HEALTH = 100.0f;
  static constexpr float kHitDamage = 20.0f;
  static inline float Damage = kHitDamage;
  float currentHealth = 100.0f;
  engine::Ref<engine::Image> PlayerHealth;
  engine::Ref<engine::GameObject> objectivePanel;
  engine::Ref<engine::GameObject> resetBtn;

  void awake() override;
  void start() override;

  // Ends the mission: the revive offer after a loss while a rewarded video is loaded,
  // otherwise the results.
  void GameOver();
  // Wins the mission: the vehicle is frozen next frame, the results follow 3.5 s later.
  void GameComplete();
  // The revive was declined: the results.
  void GameOverByNoRevive();
  // The rewarded video of a revive was watched: back at the revive point with the full
  // clock (health is not restored).
  void Revive();
  // A revive that will not come (no video to show, or the video closed before its
  // reward) goes on as a declined one: results with the loss reason, time at normal
  // speed. Does nothing unless the mission is over.
  void ReviveDeclined();
  void AddHealth(float health);
  // One hit. Once the mission has ended, hits change nothing.
  void doDamage();
  void refreshHealth();
  void FreezVehicle();
  void PlayerDogSound();

  // Bound to scene events; they do nothing.
  void WrongWay() {}
  void RightWay() {}
  void LapComplete() {}
  void LapCompleteRemove() {}
  void updatePos(int) {}
  void DogSoundrepate() {}

 private:
  static inline const bool registered_ = engine::ProcessReset::add([] {
    instance.reset();
    sensitivity = 0.0f;
    Damage = kHitDamage;
  });
};

}  // namespace game
