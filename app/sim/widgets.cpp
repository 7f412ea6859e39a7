/*
 * Lists the visible widgets as text and taps buttons by path. Both start from the engine's loaded
 * objects and keep no state between calls, so each result shows the scenes as they are at that
 * moment. A tap goes through the same kind of hit test as a point on the screen, and clicks only
 * when that test finds the very button asked for.
 */
#include "widgets.h"

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace sim {
namespace {

// %g drops trailing zeros: 0.5 prints as 0.5 and 1.0 as 1.
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Kind and shown value of one widget.
std::string describe(const engine::Widget& widget) {
  // The first cast that fits decides, so a kind derived from another listed here must be tested
  // before its base.
  if (auto* text = dynamic_cast<const engine::Text*>(&widget))
    return "Text \"" + text->text() + "\"";
  if (auto* image = dynamic_cast<const engine::Image*>(&widget)) {
    std::string line = image->sprite().empty() ? "Image" : "Image " + image->sprite();
    if (image->fillAmount() < 1.0f) line += " fill " + number(image->fillAmount());
    return line;
  }
  if (dynamic_cast<const engine::Button*>(&widget)) return "Button";
  if (auto* toggle = dynamic_cast<const engine::Toggle*>(&widget)) {
    return std::string("Toggle ") + (toggle->isOn() ? "on" : "off");
  }
  if (auto* slider = dynamic_cast<const engine::Slider*>(&widget)) {
    return "Slider " + number(slider->value());
  }
  if (auto* scroll = dynamic_cast<const engine::ScrollRect*>(&widget)) {
    return "ScrollRect " + number(scroll->horizontalNormalizedPosition());
  }
  return "Widget";
}

}  // namespace

std::vector<std::string> widgetLines() {
  std::vector<std::string> lines;
  engine::Engine::require().forEachLoadedObject([&](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const engine::Widget* widget : object.getComponents<engine::Widget>()) {
      // An object with several enabled widgets gives a line for each, all with the same path.
      if (widget->enabled()) lines.push_back(object.path() + " " + describe(*widget));
    }
  });
  return lines;
}

std::string tap(std::string_view path) {
  engine::GameObject* object = engine::Engine::require().findObject(path);
  if (!object) return "no object at " + std::string(path);
  engine::Button* button = object->getComponent<engine::Button>();
  if (!button) return "no button at " + std::string(path);
  if (!object->activeInHierarchy()) return std::string(path) + " is hidden";
  const engine::Rect& r = button->rect();
  const glm::vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  // Compares the button itself, not its path, so another object of the same name lying on top
  // doesn't pass.
  if (engine::buttonAt(centre) != button) {
    const engine::Widget* top = engine::widgetAt(centre);
    // The topmost widget is on the button's own object, so nothing covers it and the button itself
    // must be refusing the tap.
    if (top && &top->gameObject() == object) return std::string(path) + " is not interactable";
    return std::string(path) + " is covered" +
           (top ? " by " + top->gameObject().path() : std::string());
  }
  button->click();
  return {};
}

}  // namespace sim
