#pragma once
#include <glm/vec2.hpp>

namespace engine {

class Button;
class Widget;

// The widget drawn on top at a canvas point among the enabled raycast targets of active
// objects: a canvas with a higher sort order draws over a lower one; within a canvas,
// later objects in hierarchy order draw over earlier ones; the persistent scene draws
// over the active scene. Null when nothing is there.
Widget* widgetAt(glm::vec2 canvasPoint);

// The button a tap at canvasPoint reaches: the one on the top widget's object or its
// nearest parent, if it is interactable, enabled and active. A panel lying over a button
// takes the tap, as on screen.
Button* buttonAt(glm::vec2 canvasPoint);

}  // namespace engine
