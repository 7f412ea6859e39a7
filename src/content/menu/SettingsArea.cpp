/*
 * Fills the settings pop-up and connects its controls to two components. SettingMenuManger, on the
 * pop-up, handles the steering modes, sound, quality and privacy panel; SenstivityController, on
 * the slider's own object, handles the look-around speed. Each build function creates its widgets
 * and stores them in the component's fields.
 */
#include "content/menu/SettingsArea.h"

#include <string>

#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "menus/SenstivityController.h"
#include "menus/SettingMenuManger.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"

namespace game::content {
namespace {

constexpr float kMinSensitivity = 0.3f;  // the lowest the record is read back as
constexpr float kMaxSensitivity = 3.0f;

// The name picks both the object and its picture: "Tilt" starts as "Tilt-0", which must match the
// first entry of the sprite list set in buildModes. The index is what ChangeController receives on
// a press.
engine::Ref<engine::Image> addModeButton(engine::GameObject& popup, SettingMenuManger& settings,
                                         const char* name, int index, float x) {
  const engine::Rect rect{x, 170, 180, 120};
  engine::Button& button =
      addButton(popup, name, rect, call(settings, &SettingMenuManger::ChangeController, index));
  std::string sprite = std::string(name) + "-0";
  return &button.gameObject().addComponent<engine::Image>(std::move(sprite), rect);
}

// The indices 0, 1 and 2 go to ChangeController, so reordering the buttons on screen means
// changing x and not the index. Each sprite list holds the picture ending in 0 first, then the one
// ending in 1.
void buildModes(engine::GameObject& popup, SettingMenuManger& settings) {
  settings.buttons = addModeButton(popup, settings, "Buttons", 0, 310);
  settings.Tilt = addModeButton(popup, settings, "Tilt", 1, 550);
  settings.Steering = addModeButton(popup, settings, "Steering", 2, 790);
  settings.buttonsSprite = {"Buttons-0", "Buttons-1"};
  settings.TiltSprite = {"Tilt-0", "Tilt-1"};
  settings.SteeringSprite = {"Steering-0", "Steering-1"};
}

void buildQuality(engine::GameObject& popup, SettingMenuManger& settings) {
  // Each toggle is bound after its state is set, so only the player's changes arrive; the
  // operations read the toggle themselves.
  engine::Ref<SettingMenuManger> owner(&settings);
  // The handler drops the new value it is given, so toggleSound must point at this toggle before
  // the player can press it.
  settings.toggleSound = &addToggle(popup, "Sound", {310, 320, 300, 60}, true,
                                    [owner](bool) { owner->ToggleSound(); });
  settings.toggleQuality = &addToggle(popup, "Quality", {670, 320, 300, 60}, true,
                                      [owner](bool) { owner->ToggleQuality(); });
  engine::GameObject& dialog = addPanel(popup, "QualityDialog", {440, 250, 400, 200}, "popup");
  addText(dialog, "Text", {460, 270, 360, 60}, "Applying quality...");
  settings.highQualityWarning =
      &addText(dialog, "Warning", {460, 340, 360, 80}, "High quality may slow older phones.")
           .gameObject();
  // Hidden last, with its texts already in place; highQualityWarning refers to an object inside
  // the dialog, so it can be switched separately.
  dialog.setActive(false);
  settings.qualityDialog = &dialog;
}

void buildPrivacy(engine::GameObject& popup, SettingMenuManger& settings) {
  addButton(popup, "Privacy", {310, 520, 200, 60},
            call(settings, &SettingMenuManger::ShowPrivacypolicy));
  engine::GameObject& policy = addPanel(popup, "PrivacyPolicy", {290, 130, 700, 460}, "popup");
  addText(policy, "Text", {320, 160, 640, 300}, "Our privacy policy is on our web page.");
  // The address is looked up at the moment of the press, not while the menu is being built.
  addButton(policy, "Open", {430, 500, 180, 60},
            [] { engine::Application::openURL(engine::Settings::getString("privacyPolicy")); });
  engine::Ref<engine::GameObject> shown(&policy);
  // Hides only the policy panel, leaving the settings pop-up beneath it open; that one closes
  // through addPopupClose.
  addButton(policy, "Close", {670, 500, 180, 60}, [shown] { shown->setActive(false); });
  policy.setActive(false);
  settings.Privacypolicy = &policy;
}

// The slider starts at 1, within its range of 0.3 to 3.
void buildSensitivity(engine::GameObject& popup, engine::Camera& camera) {
  addText(popup, "SensitivityLabel", {560, 420, 160, 40}, "Sensitivity");
  engine::Slider& slider =
      addSlider(popup, "Sensitivity", {560, 460, 400, 40}, kMinSensitivity, kMaxSensitivity, 1.0f);
  auto& sensitivity = slider.gameObject().addComponent<SenstivityController>();
  sensitivity.camera = &camera;
  sensitivity.slr = &slider;
  // Connected last, so that camera and slr are set before a change can arrive.
  slider.addListener(call(sensitivity, &SenstivityController::OnValueChanged));
}

}  // namespace

void buildSettings(const Menu& menu, engine::Camera& camera) {
  engine::GameObject& popup = popupPanel(menu, SubMenuNames::SETTING_MENU);
  auto& settings = popup.addComponent<SettingMenuManger>();
  addText(popup, "Title", {540, 120, 200, 50}, "Settings");
  buildModes(popup, settings);
  buildQuality(popup, settings);
  buildSensitivity(popup, camera);
  buildPrivacy(popup, settings);
  addPopupClose(menu, popup);
}

}  // namespace game::content
