/*
 * Builds the widgets of a scene's interface. Apart from addCanvas, the helpers go through
 * addWidgetObject, which checks the rectangle, the canvas and the name before it makes the object;
 * each helper then adds its own component to it. Helpers with further rules, such as a slider's
 * limits, test them before that call, so a refused widget leaves nothing behind. Callbacks are
 * bound last, once the widget has its starting state.
 */
#include "content/builders/Widgets.h"

#include "content/builders/DefCheck.h"
#include "content/builders/Markers.h"

namespace game::content {

engine::GameObject& addWidgetObject(engine::GameObject& parent, std::string name, engine::Rect rect,
                                    std::string_view helper) {
  // Handed on to addChild below, so that a bad name is also reported under the helper the scene
  // called, such as Widgets.addText.
  DefCheck check("Widgets", helper, &parent);
  check.rect("rect", rect);
  // Outside a canvas a widget is never drawn and takes no sort order.
  if (!parent.getComponentInParent<engine::Canvas>()) check.fail("parent", "is under no canvas");
  return addChild(parent, std::move(name), check);
}

engine::GameObject& addCanvas(engine::Scene& scene, std::string name, int sortOrder) {
  engine::GameObject& root = addRoot(scene, std::move(name));
  root.addComponent<engine::Canvas>(sortOrder);
  return root;
}

// Returns the object and not its image, ready to be the parent of further widgets.
engine::GameObject& addPanel(engine::GameObject& parent, std::string name, engine::Rect rect,
                             std::string sprite) {
  engine::GameObject& panel = addWidgetObject(parent, std::move(name), rect, "addPanel");
  panel.addComponent<engine::Image>(std::move(sprite), rect);
  return panel;
}

engine::Text& addText(engine::GameObject& parent, std::string name, engine::Rect rect,
                      std::string text) {
  return addWidgetObject(parent, std::move(name), rect, "addText")
      .addComponent<engine::Text>(std::move(text), rect);
}

engine::Image& addImage(engine::GameObject& parent, std::string name, engine::Rect rect,
                        std::string sprite) {
  return addWidgetObject(parent, std::move(name), rect, "addImage")
      .addComponent<engine::Image>(std::move(sprite), rect);
}

engine::Button& addButton(engine::GameObject& parent, std::string name, engine::Rect rect,
                          std::function<void()> onClick) {
  // Calling an empty std::function throws std::bad_function_call, which would only show at the
  // first click; refusing it here names the button's parent instead.
  if (!onClick) DefCheck("Widgets", "addButton", &parent).fail("onClick", "is empty");
  engine::Button& button = addButton(parent, std::move(name), rect);
  button.addListener(std::move(onClick));
  return button;
}

engine::Button& addButton(engine::GameObject& parent, std::string name, engine::Rect rect) {
  return addWidgetObject(parent, std::move(name), rect, "addButton")
      .addComponent<engine::Button>(rect);
}

engine::Toggle& addToggle(engine::GameObject& parent, std::string name, engine::Rect rect,
                          bool isOn, std::function<void(bool)> onChange) {
  engine::Toggle& toggle = addWidgetObject(parent, std::move(name), rect, "addToggle")
                               .addComponent<engine::Toggle>(isOn, rect);
  // An empty callback is allowed here, unlike in addButton, and simply adds no listener.
  if (onChange) toggle.addListener(std::move(onChange));
  return toggle;
}

engine::Slider& addSlider(engine::GameObject& parent, std::string name, engine::Rect rect,
                          float minValue, float maxValue, float value,
                          std::function<void(float)> onChange) {
  DefCheck check("Widgets", "addSlider", &parent);
  check.finite("minValue", minValue);
  check.finite("maxValue", maxValue);
  check.above("maxValue", maxValue, minValue);  // an empty range leaves nothing to pick
  // Needs no finite check of its own: with both limits finite, NaN and the infinities fall outside
  // them. On a slider from 0 to 1, a value of 1 passes and 1.5 throws.
  check.range("value", value, minValue, maxValue);
  engine::Slider& slider = addWidgetObject(parent, std::move(name), rect, "addSlider")
                               .addComponent<engine::Slider>(minValue, maxValue, rect);
  // The constructor is given only the limits, so the value is set separately, after the check has
  // shown that it lies between them.
  slider.setValueWithoutNotify(value);
  if (onChange) slider.addListener(std::move(onChange));
  return slider;
}

}  // namespace game::content
