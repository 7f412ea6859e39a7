#pragma once
// Widgets under a canvas, each with its name, its rectangle on the 1280 x 720 reference
// canvas and its parent object. Every helper refuses a bad name or rectangle and a parent
// outside any canvas, before it makes anything.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace game::content {

inline constexpr engine::Rect kFullCanvas{0, 0, engine::Canvas::kReferenceWidth,
                                          engine::Canvas::kReferenceHeight};

// A canvas at the root of scene; higher sort orders draw on top.
engine::GameObject& addCanvas(engine::Scene& scene, std::string name, int sortOrder = 0);
// A panel whose backdrop image takes the taps that would reach what lies beneath it.
engine::GameObject& addPanel(engine::GameObject& parent, std::string name,
                             engine::Rect rect = kFullCanvas, std::string sprite = {});
engine::Text& addText(engine::GameObject& parent, std::string name, engine::Rect rect,
                      std::string text);
engine::Image& addImage(engine::GameObject& parent, std::string name, engine::Rect rect,
                        std::string sprite = {});
// A button bound to an operation: a std::function or call(component, &Type::operation).
engine::Button& addButton(engine::GameObject& parent, std::string name, engine::Rect rect,
                          std::function<void()> onClick);
// A button whose operation is bound later, once its target exists.
engine::Button& addButton(engine::GameObject& parent, std::string name, engine::Rect rect);
// A toggle in state isOn; onChange, bound after the state is set, hears only real changes.
engine::Toggle& addToggle(engine::GameObject& parent, std::string name, engine::Rect rect,
                          bool isOn, std::function<void(bool)> onChange = {});
// A slider on [minValue, maxValue] at value; onChange is bound after the value is set.
engine::Slider& addSlider(engine::GameObject& parent, std::string name, engine::Rect rect,
                          float minValue, float maxValue, float value,
                          std::function<void(float)> onChange = {});

// The checked object of a new widget; helper names the caller in errors.
engine::GameObject& addWidgetObject(engine::GameObject& parent, std::string name, engine::Rect rect,
                                    std::string_view helper);

// Any other kind of widget (a scroll view): addWidget<engine::ScrollRect>(ring, "Cars", rect).
template <class W, class... A>
W& addWidget(engine::GameObject& parent, std::string name, engine::Rect rect, A&&... args) {
  W& widget = addWidgetObject(parent, std::move(name), rect, "addWidget")
                  .template addComponent<W>(std::forward<A>(args)...);
  widget.setRect(rect);
  return widget;
}

}  // namespace game::content
