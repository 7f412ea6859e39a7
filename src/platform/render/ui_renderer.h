#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/letterbox.h"

struct ImFont;
struct ImDrawList;

namespace engine {

class Widget;
class Button;

// What the pointer does over the canvas this frame, for the pressed looks.
struct PointerState {
  const Widget* pressed = nullptr;  // the widget a held mouse button went down on
};

// Draws every active widget of the loaded scenes with Dear ImGui's draw lists, in the
// order the hit test stacks them, on the reference canvas letterboxed into the window;
// text in a TrueType font. Needs a current OpenGL 3.3 context.
class UiRenderer {
 public:
  // A font file that can't be read is refused with a warning and ImGui's own font used.
  explicit UiRenderer(const std::filesystem::path& fontFile);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void draw(glm::ivec2 pixels, float seconds, const PointerState& pointer,
            const std::vector<std::string>& overlayLines);

 private:
  ImFont* fontFor(float pixelSize) const;
  void drawWidget(ImDrawList& list, const Widget& widget, const Letterbox& box,
                  const PointerState& pointer) const;
  void drawText(ImDrawList& list, const std::string& text, glm::vec2 topLeft, glm::vec2 size,
                float pixelSize, glm::vec4 colour) const;
  void drawOverlay(ImDrawList& list, glm::vec2 pixels, const std::vector<std::string>& lines) const;

  std::vector<ImFont*> fonts_;  // one atlas per size, smallest first
};

// The widgets of active objects in the loaded scenes, bottom first: canvases by sort
// order, within a canvas hierarchy order, the persistent scene over the active one.
std::vector<const Widget*> widgetsInDrawOrder();

}  // namespace engine
