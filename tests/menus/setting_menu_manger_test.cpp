/*
 * Exercises the settings pop-up: steering mode, sound, and a quality change that waits before it
 * applies. The Settings world puts the panel either in a scene loaded under the menu's name or in
 * the test world's own scene, because mode changes follow a further condition outside the menu.
 * Tests set the record before open(), which brings the saved choices to the widgets and the
 * engine. Results are then read from static engine settings, the live record, the saved file and
 * the analytics events.
 */
#include <gtest/gtest.h>

#include "menus/SettingMenuManger.h"
#include "menus/garage_scene.h"
#include "platform/media/audio_listener.h"
#include "platform/media/quality_settings.h"
#include "platform/packages/vehicle/vehicle_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "state/MConstants.h"

using game::MConstants;
using game::SettingMenuManger;
using menus_test::addButton;
using menus_test::addPanel;
using menus_test::call;
using menus_test::hidden;
using menus_test::kBox;

namespace {

// Canvas/Settings (hidden) with the three mode buttons over their pictures, the two
// toggles, the pending-quality panel with its warning, and the privacy panel.
void buildSettings(engine::Scene& scene) {
  engine::GameObject& canvas = game::content::addCanvas(scene, "Canvas");
  // Starts hidden so a test can change the record before the panel first opens.
  engine::GameObject& panel = hidden(addPanel(canvas, "Settings"));
  auto& s = panel.addComponent<SettingMenuManger>();
  // Each picture starts with its list's entry 0, the look of a mode not chosen; entry 1 is the
  // look of the chosen one.
  s.buttons = &game::content::addImage(panel, "ButtonsLook", kBox, "buttons-0");
  s.Tilt = &game::content::addImage(panel, "TiltLook", kBox, "tilt-0");
  s.Steering = &game::content::addImage(panel, "SteeringLook", kBox, "steering-0");
  s.buttonsSprite = {"buttons-0", "buttons-1"};
  s.TiltSprite = {"tilt-0", "tilt-1"};
  s.SteeringSprite = {"steering-0", "steering-1"};
  // The bound numbers are the values kept in SelectedControl: 0 for buttons, 1 for tilt, 2 for
  // steering.
  addButton(panel, "Buttons", kBox, call(s, &SettingMenuManger::ChangeController, 0));
  addButton(panel, "Tilt", kBox, call(s, &SettingMenuManger::ChangeController, 1));
  addButton(panel, "Steering", kBox, call(s, &SettingMenuManger::ChangeController, 2));
  // The toggle callbacks outlive this function, so they hold a copy of this handle and not a
  // reference to a local.
  engine::Ref<SettingMenuManger> settings = &s;
  // Built as on, and Quality as off; opening then sets both from the record.
  s.toggleSound = &game::content::addToggle(panel, "Sound", kBox, true,
                                            [settings](bool) { settings->ToggleSound(); });
  s.toggleQuality = &game::content::addToggle(panel, "Quality", kBox, false,
                                              [settings](bool) { settings->ToggleQuality(); });
  s.qualityDialog = &hidden(addPanel(panel, "QualityDialog"));
  // A child of the dialog with its own flag, so the dialog can appear without the warning, as it
  // does when quality is lowered.
  s.highQualityWarning = &hidden(addPanel(*s.qualityDialog, "Warning"));
  s.Privacypolicy = &hidden(addPanel(panel, "Privacy"));
}

class Settings : public menus_test::MenuWorld {
 public:
  // In the menu scene, or in the test world's own scene, which stands for a mission's.
  explicit Settings(bool inMenuScene = true) {
    if (inMenuScene) {
      world.step();  // the analytics object settles in for the whole run
      // Registering and loading by name makes the active scene carry the menu's name. The other
      // branch builds the same panel in a scene that does not.
      engine::SceneManager::registerScene(MConstants::MenuScene, 0, buildSettings);
      world.engine().loadSceneNow(MConstants::MenuScene);
    } else {
      engine::Engine::BuildScope scope(world.engine());
      buildSettings(world.scene());
    }
  }

  void open() { world.find("Canvas/Settings")->setActive(true); }
  void close() { world.find("Canvas/Settings")->setActive(false); }
  SettingMenuManger& settings() {
    return *world.find("Canvas/Settings")->getComponent<SettingMenuManger>();
  }
  std::string sprite(std::string_view look) {
    return world.find(std::string("Canvas/Settings/") + std::string(look))
        ->getComponent<engine::Image>()
        ->sprite();
  }
  bool toggle(std::string_view name) {
    return world.find(std::string("Canvas/Settings/") + std::string(name))
        ->getComponent<engine::Toggle>()
        ->isOn();
  }
  // Lists the reported modes in the order of the events. Opening the panel reports one too, so
  // tests look at the last entry or compare counts.
  std::vector<std::string> controllerEvents() {
    std::vector<std::string> types;
    for (const auto& event : events("ChangeController")) {
      types.push_back(*event.parameter("ControllerType"));
    }
    return types;
  }
};

// Shared static settings, not part of a Settings object, so a test can both preset and read them
// here.
engine::vehicle::VehicleSettings& steering() { return engine::vehicle::VehicleSettings::current(); }

// One expected outcome per mode button; of the three looks exactly one ends in -1, that of the
// chosen mode.
struct ModeCase {
  const char* button;
  int index;
  const char* type;
  bool tilt, wheel;
  const char* buttonsLook;
  const char* tiltLook;
  const char* steeringLook;
};

// Buttons is the mode with both steering flags off, so choosing it has to clear the other two.
constexpr ModeCase kModes[] = {
    {"Buttons", 0, "Buttons", false, false, "buttons-1", "tilt-0", "steering-0"},
    {"Tilt", 1, "Tilt", true, false, "buttons-0", "tilt-1", "steering-0"},
    {"Steering", 2, "Steering", false, true, "buttons-0", "tilt-0", "steering-1"},
};

TEST(SettingMenuMangerTest, ModeButtonsSetTheSteeringShowTheChoiceReportAndSave) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE(c.button);
    Settings s;
    // Starts each case from another mode, 2 for Buttons and 0 for the others, so the checks cannot
    // pass on the starting state.
    s.record().SelectedControl = c.index == 0 ? 2 : 0;
    s.open();
    s.world.click(std::string("Canvas/Settings/") + c.button);
    EXPECT_EQ(steering().steerByTilt, c.tilt);
    EXPECT_EQ(steering().steerWithWheel, c.wheel);
    EXPECT_EQ(s.sprite("ButtonsLook"), c.buttonsLook);
    EXPECT_EQ(s.sprite("TiltLook"), c.tiltLook);
    EXPECT_EQ(s.sprite("SteeringLook"), c.steeringLook);
    EXPECT_EQ(s.saved().SelectedControl, c.index);
    ASSERT_FALSE(s.controllerEvents().empty());
    EXPECT_EQ(s.controllerEvents().back(), c.type);
  }
}

TEST(SettingMenuMangerTest, AnUnknownModeOnlySaves) {
  Settings s;
  s.open();
  // Set by hand so that a mode change would show; with the flag off, a reset to Buttons would go
  // unnoticed.
  steering().steerByTilt = true;
  // A marker: the file can hold 1234 only if the call with the unknown mode saved the record.
  s.record().PlayerGold = 1234;
  // Counted after opening, which has reported a mode already, so only events from the call itself
  // would raise it.
  const std::size_t events = s.controllerEvents().size();
  s.settings().ChangeController(7);
  EXPECT_TRUE(steering().steerByTilt);
  EXPECT_EQ(s.record().SelectedControl, 0);
  EXPECT_EQ(s.controllerEvents().size(), events);
  EXPECT_EQ(s.saved().PlayerGold, 1234);
}

TEST(SettingMenuMangerTest, InAMissionTheModeChangesOnlyWhileTheVehicleControlsWait) {
  for (bool controlsWait : {false, true}) {
    SCOPED_TRACE(controlsWait ? "controls wait" : "driving");
    Settings s(false);
    s.open();
    // Set after opening and before the click, because this flag decides whether a mode change is
    // accepted in a mission.
    MConstants::DogControlsDeactive = controlsWait;
    s.record().PlayerGold = 4321;
    const std::size_t events = s.controllerEvents().size();
    s.world.click("Canvas/Settings/Tilt");
    EXPECT_EQ(steering().steerByTilt, controlsWait);
    EXPECT_EQ(s.record().SelectedControl, controlsWait ? 1 : 0);
    EXPECT_EQ(s.sprite("TiltLook"), controlsWait ? "tilt-1" : "tilt-0");
    EXPECT_EQ(s.controllerEvents().size(), events + (controlsWait ? 1 : 0));
    // The marker amount reaches the file only when the change was accepted, so a refused click
    // does not save either.
    EXPECT_EQ(s.saved().PlayerGold == 4321, controlsWait);
  }
}

// `level` is the engine quality level expected after opening: 6 for high quality, 2 for low.
struct OpenCase {
  int control;
  bool soundOn;
  bool highQuality;
  const char* type;
  int level;
};

TEST(SettingMenuMangerTest, OpeningShowsTheSavedChoicesReportsTheModeAndAppliesTheQuality) {
  for (OpenCase c :
       {OpenCase{1, false, true, "Tilt", 6}, OpenCase{2, true, false, "Steering", 2}}) {
    SCOPED_TRACE(c.type);
    Settings s;
    auto& record = s.record();
    record.SelectedControl = c.control;
    record.isSoundOn = c.soundOn;
    record.isHighQuality = c.highQuality;
    // Neither 2 nor 6, so the expected level can only come from the opening itself.
    engine::QualitySettings::setQualityLevel(4);
    s.open();
    EXPECT_EQ(s.controllerEvents(), std::vector<std::string>{c.type});
    // The test changed the record in memory only, so finding the mode in the file shows that
    // opening saves.
    EXPECT_EQ(s.saved().SelectedControl, c.control);
    EXPECT_EQ(s.toggle("Sound"), c.soundOn);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.soundOn ? 1.0f : 0.0f);
    EXPECT_EQ(s.toggle("Quality"), c.highQuality);
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), c.level);
    // Setting the toggle from the record must not count as a player's change, or the pending
    // dialog would appear on opening.
    EXPECT_FALSE(s.active("Canvas/Settings/QualityDialog"));
  }
}

TEST(SettingMenuMangerTest, WithoutSavedProgressOpeningChangesNothing) {
  Settings s;
  engine::destroy(game::PlayerDataController::Instance->gameObject());
  s.world.step();
  s.open();
  EXPECT_TRUE(s.controllerEvents().empty());
  // Still the value the toggle was built with, as there was no record to read.
  EXPECT_TRUE(s.toggle("Sound"));
}

TEST(SettingMenuMangerTest, SoundFollowsItsToggleAtOnce) {
  Settings s;
  s.open();
  // Sound was on, so the first click mutes it and the second restores it. Each click must reach
  // both the volume and the file.
  s.world.click("Canvas/Settings/Sound");
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_FALSE(s.saved().isSoundOn);
  s.world.click("Canvas/Settings/Sound");
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(s.saved().isSoundOn);
}

TEST(SettingMenuMangerTest, QualityChangesAfterOneSecondOfRealTimeEvenWhenTheGameIsSlowed) {
  Settings s;
  s.open();
  // At this scale 1.1 real seconds are about 0.001 seconds of game time, so a wait counted in game
  // time would not end within the test.
  engine::Time::setTimeScale(0.001f);
  s.world.click("Canvas/Settings/Quality");
  EXPECT_TRUE(s.active("Canvas/Settings/QualityDialog"));
  EXPECT_TRUE(s.active("Canvas/Settings/QualityDialog/Warning"));
  // Still inside the one-second wait: the old level 2 holds and the record is untouched. The next
  // 0.2 seconds bring the total to 1.1, and the change goes through.
  s.world.runFor(0.9);
  EXPECT_EQ(engine::QualitySettings::qualityLevel(), 2);
  EXPECT_FALSE(s.record().isHighQuality);
  s.world.runFor(0.2);
  EXPECT_EQ(engine::QualitySettings::qualityLevel(), 6);
  EXPECT_TRUE(s.saved().isHighQuality);
  EXPECT_FALSE(s.active("Canvas/Settings/QualityDialog"));

  s.world.click("Canvas/Settings/Quality");
  EXPECT_TRUE(s.active("Canvas/Settings/QualityDialog"));
  // Going back to low quality waits in the same way, but without the warning.
  EXPECT_FALSE(s.active("Canvas/Settings/QualityDialog/Warning"));
  s.world.runFor(1.1);
  EXPECT_EQ(engine::QualitySettings::qualityLevel(), 2);
  EXPECT_FALSE(s.saved().isHighQuality);
}

TEST(SettingMenuMangerTest, AQualityChangeStillPendingWhenThePopupClosesIsKept) {
  Settings s;
  s.open();
  s.world.click("Canvas/Settings/Quality");
  // Leaves about 0.7 seconds of the wait, so it is the closing that applies level 6 and saves it.
  s.world.runFor(0.3);
  s.close();
  EXPECT_EQ(engine::QualitySettings::qualityLevel(), 6);
  EXPECT_TRUE(s.saved().isHighQuality);
  s.open();
  // The reopened panel reads the record again, so the toggle shows that the change was kept.
  EXPECT_TRUE(s.toggle("Quality"));
}

}  // namespace
