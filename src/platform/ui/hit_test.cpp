#include "platform/ui/hit_test.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

struct Hit {
  Widget* widget = nullptr;
  int sortOrder = 0;
};

int sortOrderOf(const GameObject& object) {
  const Canvas* canvas = object.getComponentInParent<Canvas>();
  return canvas ? canvas->sortOrder() : 0;
}

// Walks in draw order, so among equal sort orders the last hit is the top one. The content
// of a scroll view is reached only through the view, where it is drawn.
void visit(const GameObject& object, glm::vec2 point, Hit& top) {
  if (!object.activeInHierarchy()) return;
  for (Widget* widget : object.getComponents<Widget>()) {
    if (!widget->isActiveAndEnabled() || !widget->raycastTarget() || !widget->contains(point))
      continue;
    int order = sortOrderOf(object);
    if (!top.widget || order >= top.sortOrder) top = {widget, order};
  }
  if (const auto* view = object.getComponent<ScrollRect>(); view && view->isActiveAndEnabled()) {
    if (!view->contains(point)) return;
    point -= view->contentShift();
  }
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i)
    visit(transform.child(i).gameObject(), point, top);
}

}  // namespace

Widget* widgetAt(glm::vec2 canvasPoint) {
  Engine& engine = Engine::require();
  Hit top;
  for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
    for (GameObject* root : scene->rootObjects()) visit(*root, canvasPoint, top);
  }
  return top.widget;
}

Button* buttonAt(glm::vec2 canvasPoint) {
  Widget* top = widgetAt(canvasPoint);
  if (!top) return nullptr;
  Button* button = top->gameObject().getComponentInParent<Button>();
  if (!button || !button->interactable() || !button->isActiveAndEnabled()) return nullptr;
  return button;
}

}  // namespace engine
