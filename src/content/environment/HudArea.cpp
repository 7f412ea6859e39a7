/*
 * Builds the canvas and the HUD on it: health bar, clock, driving controls, reset and pause
 * buttons, and the notices. Widgets the HudMenuManager works with go into its fields, while those
 * that other parts of the scene must connect to are returned in Hud; the reset button goes to
 * both. No listener for reset or pause is added here, so the caller has to link them.
 */
#include "content/environment/HudArea.h"

#include "content/builders/Markers.h"
#include "content/builders/Widgets.h"
#include "mission/HudMenuManager.h"
#include "mission/Timer.h"
#include "platform/media/audio_source.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/packages/vehicle/driving_buttons.h"
#include "platform/packages/vehicle/steering_wheel.h"

namespace game::content {
namespace {

// Hands the same object back, so a panel can be made, hidden and kept in one expression.
engine::GameObject& hidden(engine::GameObject& object) {
  object.setActive(false);
  return object;
}

// A tutorial or objective panel, hidden until the game shows it, closed by its own button.
engine::GameObject& addNotice(engine::GameObject& hud, std::string name, std::string text) {
  engine::GameObject& panel =
      hidden(addPanel(hud, std::move(name), {340, 200, 600, 260}, "notice"));
  // Child rects are in canvas coordinates, not offsets from the panel. The panel starts at (340,
  // 200), so text at (370, 230) sits 30 inside its corner; the close button's middle, 540 + 100,
  // matches the panel's, 340 + 300. Moving the panel means moving these too.
  addText(panel, "Text", {370, 230, 540, 140}, std::move(text));
  addCloseButton(panel, {540, 390, 200, 50});
  return panel;
}

engine::vehicle::DrivingButton& addDrivingButton(engine::GameObject& controls, std::string name,
                                                 engine::Rect rect) {
  // The name is also the sprite's name. It is copied first because name is moved from in the call
  // below.
  std::string sprite = name;
  return addImage(controls, std::move(name), rect, std::move(sprite))
      .gameObject()
      .addComponent<engine::vehicle::DrivingButton>();
}

engine::vehicle::DrivingButtons& buildControls(engine::GameObject& hud) {
  engine::GameObject& controls = addChild(hud, "Controls");
  auto& buttons = controls.addComponent<engine::vehicle::DrivingButtons>();
  buttons.left = &addDrivingButton(controls, "Left", {40, 560, 120, 120});
  buttons.right = &addDrivingButton(controls, "Right", {180, 560, 120, 120});
  buttons.brake = &addDrivingButton(controls, "Brake", {980, 580, 120, 100});
  buttons.gas = &addDrivingButton(controls, "Gas", {1120, 540, 120, 140});
  buttons.handbrake = &addDrivingButton(controls, "Handbrake", {980, 460, 120, 100});
  buttons.nitro = &addDrivingButton(controls, "Nitro", {1120, 420, 120, 100});
  buttons.gear = &addDrivingButton(controls, "Gear", {860, 580, 100, 100});
  buttons.changeCamera = &addDrivingButton(controls, "Camera", {1180, 120, 80, 80});
  buttons.steeringWheel = &addImage(controls, "SteeringWheel", {60, 420, 260, 260}, "wheel")
                               .gameObject()
                               .addComponent<engine::vehicle::SteeringWheel>();
  return buttons;
}

void buildClock(engine::GameObject& hud) {
  engine::Text& label = addText(hud, "Timer", {560, 20, 160, 50}, "00 : 00");
  // The Timer sits on the label's own object and is given the label to write to.
  label.gameObject().addComponent<Timer>().timerLabel = &label;
}

}  // namespace

engine::Button& addCloseButton(engine::GameObject& panel, engine::Rect rect) {
  // The click comes long after this function has returned, so the handler keeps its own Ref by
  // value. Closing just hides the panel, so it can be shown again.
  engine::Ref<engine::GameObject> closes(&panel);
  return addButton(panel, "Close", rect, [closes] { closes->setActive(false); });
}

Hud buildHud(engine::Scene& scene) {
  engine::GameObject& canvas = addCanvas(scene, "Canvas");
  engine::GameObject& object = addChild(canvas, "Hud");
  auto& hud = object.addComponent<HudMenuManager>();
  hud.Audio = &object.addComponent<engine::AudioSource>(engine::AudioClip{"hud-music"}, true);
  // A separate source with no clip yet, so the dog's sounds need not take over the one that holds
  // the music.
  hud.dogAudioSource = &object.addComponent<engine::AudioSource>(engine::AudioClip{}, false);
  hud.dogBark = {"dog-bark", 0.8f};
  hud.PlayerHealth = &addImage(object, "Health", {20, 20, 300, 30}, "health-bar");
  buildClock(object);

  Hud refs;
  refs.hud = &hud;
  refs.driving = &buildControls(object);
  refs.dogControls = &addImage(object, "DogControls", {40, 480, 200, 200}, "joystick").gameObject();

  engine::Button& reset = addButton(object, "Reset", {20, 120, 180, 60});
  // Starts empty; the spawner is later given this text as its reviveText.
  refs.resetCaption = &addText(reset.gameObject(), "Caption", {20, 120, 180, 60}, "");
  refs.reset = &reset;
  hud.resetBtn = &reset.gameObject();
  engine::Button& pause = addButton(object, "PauseButton", {1180, 20, 80, 80});
  // The icon repeats the button's rect, so change the two together.
  pause.gameObject().addComponent<engine::Image>("pause", engine::Rect{1180, 20, 80, 80});
  refs.pause = &pause;
  // These objects are handed to the levels manager as its Buttons and searched for the sets'
  // hudButtons. The camera control comes from refs.driving, which must be filled before this.
  refs.playButtons = {&pause.gameObject(), &refs.driving->changeCamera->gameObject()};

  hud.CameraTutorial =
      &addNotice(object, "CameraTutorial", "Drag anywhere to look around your vehicle.");
  hud.JoyStickTutorial =
      &addNotice(object, "JoyStickTutorial", "Hold the joystick to steer where you point.");
  hud.objectivePanel =
      &addNotice(object, "Objective", "Load the dog, then follow the checkpoints to the finish.");
  return refs;
}

}  // namespace game::content
