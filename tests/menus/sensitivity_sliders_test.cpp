/*
 * Runs three sensitivity components through one templated world. The world builds a hidden panel
 * with a slider and the component; a test adds the camera parts it needs and then opens the panel,
 * which is when the first two components take their starting value. From there a slider change is
 * followed to the live record, the static HudMenuManager::sensitivity and the camera. The saved
 * file is checked apart from these, since moving a slider does not write it.
 */
#include <gtest/gtest.h>

#include "camera/OrbitCameraMenu.h"
#include "menus/SensitivityControlelr2.h"
#include "menus/SenstivityController.h"
#include "menus/garage_scene.h"
#include "menus/sensitivitycontroller2.h"
#include "mission/HudMenuManager.h"
#include "platform/media/camera.h"
#include "platform/packages/vehicle/camera_orbit.h"
#include "platform/packages/vehicle/vehicle_camera.h"
#include "platform/ui/slider.h"

using game::HudMenuManager;
using menus_test::kBox;

namespace {

// Canvas/Sensitivity: a slider on [0, 5] at 1, hidden until `open`, its change bound
// to the component's OnValueChanged where it has one; and a camera object.
template <class Slider>
class SliderWorld : public menus_test::MenuWorld {
 public:
  // Writes `saved` to the record in memory and not to disk; the file keeps its own value until
  // something saves.
  explicit SliderWorld(float saved, bool withProgress = true) {
    record().SensivityValue = saved;
    if (!withProgress) {
      // The frame after the destroy lets the progress owner go before the panel is built.
      engine::destroy(game::PlayerDataController::Instance->gameObject());
      world.step();
    }
    // Lasts to the end of the constructor, so the slider is already wired to the component when
    // the scope closes.
    engine::Engine::BuildScope scope(world.engine());
    camera = &world.scene().createObject("Camera");
    engine::GameObject& canvas = game::content::addCanvas(world.scene(), "Canvas");
    engine::GameObject& panel = menus_test::hidden(menus_test::addPanel(canvas, "Sensitivity"));
    component = &panel.addComponent<Slider>();
    engine::Ref<Slider> target = component;
    std::function<void(float)> onChange;
    // Decided at compile time for each component type. Where there is no OnValueChanged, the
    // callback stays empty and the component has to read the slider by itself.
    if constexpr (requires { &Slider::OnValueChanged; }) {
      onChange = [target](float v) { target->OnValueChanged(v); };
    }
    slider = &game::content::addSlider(panel, "Slider", kBox, 0.0f, 5.0f, 1.0f, onChange);
    component->slr = slider;
  }

  void open() { world.find("Canvas/Sensitivity")->setActive(true); }
  void close() { world.find("Canvas/Sensitivity")->setActive(false); }

  // Plain pointers to objects the scene owns. The camera object starts bare, and tests add the
  // components they need to it.
  engine::GameObject* camera = nullptr;
  Slider* component = nullptr;
  engine::Slider* slider = nullptr;
};

TEST(SenstivityControllerTest, TheSliderStartsAtTheSavedValueButNeverBelowItsMinimum) {
  // A saved 0.1 is raised to the minimum of 0.3, while 2.5 is above it and stays.
  for (auto [saved, shown] : {std::pair{0.1f, 0.3f}, std::pair{2.5f, 2.5f}}) {
    SCOPED_TRACE(saved);
    SliderWorld<game::SenstivityController> w(saved);
    w.component->camera = &w.camera->addComponent<engine::Camera>();
    w.open();
    EXPECT_FLOAT_EQ(w.slider->value(), shown);
    EXPECT_FLOAT_EQ(w.component->Value, shown);
  }
}

TEST(SenstivityControllerTest, TheSliderTurnsTheMenuCameraAndIsKeptWhenItCloses) {
  SliderWorld<game::SenstivityController> w(1.0f);
  w.component->camera = &w.camera->addComponent<engine::Camera>();
  auto& orbit = w.camera->addComponent<game::OrbitCameraMenu>();
  orbit.target = &w.world.scene().createObject("Shown").transform();
  w.open();
  // The test never sets orbitcamera; opening finds it on the object that holds the given camera.
  EXPECT_EQ(w.component->orbitcamera.get(), &orbit);

  // setValue runs the change callback, so the record and the static value follow at once, while
  // the orbit speed waits for the next frame.
  w.slider->setValue(2.0f);
  EXPECT_FLOAT_EQ(w.record().SensivityValue, 2.0f);
  EXPECT_FLOAT_EQ(HudMenuManager::sensitivity, 2.0f);
  EXPECT_FLOAT_EQ(w.saved().SensivityValue, 1.0f);  // moving the slider saves nothing
  w.world.step();
  EXPECT_FLOAT_EQ(orbit.speed, 2.0f);

  w.close();
  EXPECT_FLOAT_EQ(w.saved().SensivityValue, 2.0f);
}

TEST(SenstivityControllerTest, WithoutSavedProgressTheSliderStartsAtItsOwnValue) {
  // The 2.5 goes away with the destroyed progress owner. It differs from the component's 1.5, so
  // the slider's value shows which of the two was used.
  SliderWorld<game::SenstivityController> w(2.5f, false);
  w.component->Value = 1.5f;
  w.open();
  EXPECT_FLOAT_EQ(w.slider->value(), 1.5f);
  w.world.step();  // and no camera to turn: nothing to complain about
  w.close();
}

TEST(SensitivityControlelr2Test, EveryCloseRaisesTheVerticalOrbitSpeedAndTheNextOpenCapsIt) {
  SliderWorld<game::SensitivityControlelr2> w(2.0f);
  auto& orbit = w.camera->addComponent<engine::vehicle::CameraOrbit>();
  w.component->orbitcamera = &w.camera->addComponent<engine::vehicle::VehicleCamera>();
  // Two closes at sensitivity 2 take this from 2 to 6, past the cap of 5. The cap is applied on
  // opening, so 6 stands until the third open brings it down to 5.
  orbit.verticalOrbitSpeed = 2.0f;
  w.open();
  EXPECT_EQ(w.component->orbit.get(), &orbit);
  EXPECT_FLOAT_EQ(w.slider->value(), 2.0f);
  w.world.step();
  EXPECT_FLOAT_EQ(orbit.orbitSpeed, 2.0f);

  w.close();
  w.open();
  w.close();
  EXPECT_FLOAT_EQ(orbit.verticalOrbitSpeed, 6.0f);
  EXPECT_FLOAT_EQ(w.saved().SensivityValue, 2.0f);
  w.open();
  EXPECT_FLOAT_EQ(orbit.verticalOrbitSpeed, 5.0f);

  w.slider->setValue(0.5f);
  EXPECT_FLOAT_EQ(HudMenuManager::sensitivity, 0.5f);
  w.world.step();
  EXPECT_FLOAT_EQ(orbit.orbitSpeed, 0.5f);
}

TEST(sensitivitycontroller2Test, TheSliderSetsTheProcessWideSensitivityEveryFrame) {
  SliderWorld<game::sensitivitycontroller2> w(0.1f);
  w.open();
  w.world.step();
  // The first frame raises the saved 0.1 to the minimum of 0.3 in the component, the slider and
  // the static value alike.
  EXPECT_FLOAT_EQ(w.component->Value, 0.3f);
  EXPECT_FLOAT_EQ(w.slider->value(), 0.3f);
  EXPECT_FLOAT_EQ(HudMenuManager::sensitivity, 0.3f);

  // Moves the slider without its callback, so the new value can only arrive by being read in the
  // next frame.
  w.slider->setValueWithoutNotify(0.8f);
  w.world.step();
  EXPECT_FLOAT_EQ(HudMenuManager::sensitivity, 0.8f);
  EXPECT_FLOAT_EQ(w.record().SensivityValue, 0.8f);
  EXPECT_FLOAT_EQ(w.saved().SensivityValue, 1.0f);  // kept with the record's next save
}

}  // namespace
