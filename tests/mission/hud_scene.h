/*
 * Builds a HUD object tree in code and wraps it in a fixture that tests can drive. buildHud makes
 * the canvas and the HUD component, then attachPanels adds the overlay and the three panels,
 * storing in the managers the pointers they work through. The object names form the paths by which
 * tests look panels up, so renaming one breaks those lookups. HudFixture first resets the
 * process-wide state, then sets the level and mode, creates the analytics and progress objects,
 * and builds the HUD last.
 */
#pragma once
// The mission HUD as its tests need it: the HUD with its health bar and bark source, the
// loading overlay, and the results, revive and pause panels with their buttons bound,
// built the way a scene builder would.
#include "content/Catalogue.h"
#include "content/ProgressPrefab.h"
#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "mission/GameOverMenuManager.h"
#include "mission/HudMenuManager.h"
#include "mission/PauseMenuManager.h"
#include "mission/ReviveMenuManager.h"
#include "monetization/EngineAnalyticsScript.h"
#include "platform/core/engine.h"
#include "platform/core/process_reset.h"
#include "platform/media/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/testkit/world.h"
#include "state/MConstants.h"
#include "state/PlayerDataController.h"

namespace mission_test {

using game::content::addButton;
using game::content::addPanel;
using game::content::addText;
using game::content::call;

// One rectangle serves every button, text and image here, so the widgets overlap; tests reach them
// by path, not by position.
inline constexpr engine::Rect kBox{10, 10, 200, 60};

// Returns the object it was given, so a panel can be made, hidden and stored in one expression.
inline engine::GameObject& hidden(engine::GameObject& object) {
  object.setActive(false);
  return object;
}

// The manager sits on the outer Results screen, which is what the HUD holds as gameOverMenu, while
// the content goes into an inner Panel that is left active itself. A child such as Win therefore
// shows only when its own flag and the screen's are both on.
inline void buildResults(engine::GameObject& parent, game::HudMenuManager& hud) {
  engine::GameObject& screen = hidden(addPanel(parent, "Results"));
  auto& results = screen.addComponent<game::GameOverMenuManager>();
  hud.gameOverMenu = &screen;
  engine::GameObject& panel = addPanel(screen, "Panel");
  results.GameOverMenu = &panel;
  results.WinUI = &hidden(addPanel(panel, "Win"));
  results.FailUI = &hidden(addPanel(panel, "Fail"));
  results.ReasonFail = &addText(*results.FailUI, "Reason", kBox, "");
  results.goldReward = &addText(panel, "Gold", kBox, "");
  results.freeMode = &addText(panel, "FreeGold", kBox, "");
  addButton(panel, "Retry", kBox, call(results, &game::GameOverMenuManager::Retry));
  addButton(panel, "Next", kBox, call(results, &game::GameOverMenuManager::NextLevel));
  addButton(panel, "Continue", kBox, call(results, &game::GameOverMenuManager::Continue));
  // addButton gives back the button, but the manager's field takes its object, so the object is
  // fetched here and hidden until the manager offers the skip.
  engine::GameObject& skipButton =
      addButton(panel, "SkipButton", kBox,
                call(results, &game::GameOverMenuManager::skipButtonClick))
          .gameObject();
  results.skipButton = &hidden(skipButton);
  results.SkipUI = &hidden(addPanel(panel, "Skip"));
  addButton(*results.SkipUI, "Yes", kBox,
            call(results, &game::GameOverMenuManager::skipLevelYesClick));
  addButton(*results.SkipUI, "No", kBox,
            call(results, &game::GameOverMenuManager::skipLevelNoClick));
  results.RateUsUI = &hidden(addPanel(panel, "RateUs"));
  addButton(*results.RateUsUI, "Rate", kBox, call(results, &game::GameOverMenuManager::RateUSURL));
  addButton(*results.RateUsUI, "Never", kBox,
            call(results, &game::GameOverMenuManager::NeverShoRateUS));
  addButton(*results.RateUsUI, "Close", kBox,
            call(results, &game::GameOverMenuManager::closeRateUs));
  // Placed under the screen rather than under Panel, so it can show while Panel is hidden.
  results.ViewAdvertisment = &hidden(addPanel(screen, "ViewAd"));
}

inline void buildRevive(engine::GameObject& parent, game::HudMenuManager& hud) {
  engine::GameObject& panel = hidden(addPanel(parent, "Revive"));
  auto& revive = panel.addComponent<game::ReviveMenuManager>();
  hud.reviveMenu = &panel;
  addButton(panel, "Yes", kBox, call(revive, &game::ReviveMenuManager::YesRevive));
  addButton(panel, "No", kBox, call(revive, &game::ReviveMenuManager::NoRevive));
}

inline void buildPause(engine::GameObject& parent) {
  engine::GameObject& panel = hidden(addPanel(parent, "Pause"));
  auto& pause = panel.addComponent<game::PauseMenuManager>();
  addButton(panel, "Resume", kBox, call(pause, &game::PauseMenuManager::Resume));
  addButton(panel, "Retry", kBox, call(pause, &game::PauseMenuManager::Retry));
  addButton(panel, "Exit", kBox, call(pause, &game::PauseMenuManager::Continue));
}

// The HUD's loading overlay, its audio and its three panels under the HUD's object
// (which lies under a canvas): <hud>/{Loading,Results,Revive,Pause}.
inline void attachPanels(game::HudMenuManager& hud) {
  engine::GameObject& object = hud.gameObject();
  // A caller may bring its own music source; buildHud leaves Audio unset and so gets this one,
  // separate from the bark source on the same object.
  if (!hud.Audio) {
    hud.Audio = &object.addComponent<engine::AudioSource>(engine::AudioClip{"hud-music"}, false);
  }
  hud.loading = &hidden(addPanel(object, "Loading"));
  buildResults(object, hud);
  buildRevive(object, hud);
  buildPause(object);
}

// Paths: Canvas/Hud/{Health,Loading,Results,Revive,Pause}.
inline void buildHud(engine::Scene& scene) {
  engine::GameObject& canvas = game::content::addCanvas(scene, "Canvas");
  engine::GameObject& object = addPanel(canvas, "Hud");
  // The component is added first and its fields are filled in afterwards, so the caller must hold
  // a BuildScope, as HudFixture does; without one the HUD could wake with its pointers still null.
  auto& hud = object.addComponent<game::HudMenuManager>();
  hud.dogAudioSource = &object.addComponent<engine::AudioSource>(engine::AudioClip{}, false);
  hud.dogBark = {"bark", 0.5f};
  hud.PlayerHealth = &game::content::addImage(object, "Health", kBox, "health-bar");
  attachPanels(hud);
}

// The menu scene (empty here) and the three environment scenes, each with a fresh HUD.
inline void registerScenes() {
  engine::SceneManager::registerScene(game::MConstants::MenuScene, 0, [](engine::Scene&) {});
  // The menu holds index 0, so counting from 1 gives Env_1, Env_2 and Env_3 the indices 1, 2 and
  // 3.
  int index = 1;
  for (const std::string* env :
       {&game::MConstants::Env_1, &game::MConstants::Env_2, &game::MConstants::Env_3}) {
    engine::SceneManager::registerScene(*env, index++, buildHud);
  }
}

// The player's vehicle as the HUD sees it: tagged "Player", with a rigid body.
inline engine::Rigidbody& buildPlayer(engine::Scene& scene) {
  engine::GameObject& vehicle = scene.createObject("Vehicle");
  vehicle.setTag("Player");
  return vehicle.addComponent<engine::Rigidbody>();
}

// A world with the analytics component, the progress owner and the HUD in its test
// scene, in LEVEL mode at `level`.
class HudFixture {
 public:
  // beforeHud runs once the progress owner exists, before the HUD wakes.
  explicit HudFixture(int level = 1, game::GAME_MODES mode = game::GAME_MODES::LEVEL,
                      const std::function<void()>& beforeHud = {}) {
    // The order matters: the reset to defaults has to come before the level and mode are set, or
    // it could undo the choice made by the test.
    engine::ProcessReset::runAll();
    game::MConstants::resetToDefaults();
    game::MConstants::CurrentLevelNumber = level;
    game::MConstants::CurrentGameMode = mode;
    engine::Prefab analyticsPrefab("Analytics", [](engine::GameObject& root) {
      root.addComponent<game::EngineAnalyticsScript>();
    });
    // No build scope is open yet, so this object and the progress owner below are awake before the
    // HUD is built.
    analytics = engine::instantiate(analyticsPrefab).getComponent<game::EngineAnalyticsScript>();
    engine::instantiate(game::content::progressPrefab(game::content::Catalogue::embedded()));
    if (beforeHud) beforeHud();
    // The scope lasts to the end of the constructor, so the HUD wakes with its fields and panels
    // complete, just before the test gets the fixture.
    engine::Engine::BuildScope scope(world.engine());
    buildHud(world.scene());
  }

  // Goes through the static instance, which the HUD sets when it wakes, so it cannot be used
  // inside beforeHud.
  game::HudMenuManager& hud() { return *game::HudMenuManager::instance; }
  game::GameOverMenuManager& results() {
    return *world.find("Canvas/Hud/Results")->getComponent<game::GameOverMenuManager>();
  }
  game::PlayerDataSerializeable& record() {
    return game::PlayerDataController::Instance->playerData;
  }
  bool active(std::string_view path) {
    // A path that finds nothing reads as inactive, just like a panel that is hidden.
    engine::GameObject* object = world.find(path);
    return object && object->activeInHierarchy();
  }
  std::string text(std::string_view path) {
    // The path must lead to an object with a Text component, since neither lookup is checked for
    // null.
    return world.find(path)->getComponent<engine::Text>()->text();
  }

  engine::testkit::World world;
  game::EngineAnalyticsScript* analytics = nullptr;
};

}  // namespace mission_test
