#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/letterbox.h"
#include "platform/render/sprite_atlas.h"
#include "platform/ui/rect.h"

struct ImFont;
struct ImDrawList;

namespace engine {

class AdOverlay;
enum class FillMethod;
enum class TextAnchor;
class Button;
class Image;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Widget;

// What the pointer does over the canvas this frame, for the pressed looks.
struct PointerState {
  const Widget* pressed = nullptr;  // the widget a held mouse button went down on
};

// What is drawn over the widgets.
struct UiOverlays {
  const AdOverlay* ads = nullptr;  // the banners on screen and a shown full-screen ad
  bool help = false;               // every binding, over everything
};

// One widget as it is drawn: moved by the scroll views it lies in and clipped to them.
struct DrawnWidget {
  const Widget* widget = nullptr;
  glm::vec2 shift{0.0f};  // canvas units
  Rect clip;              // canvas units; the whole canvas outside scroll views
};

// The widgets of active objects in the loaded scenes, bottom first: canvases by sort
// order, within a canvas hierarchy order, the persistent scene over the active one. The
// content of a scroll view is shifted by its position and clipped to it, as the hit test
// reaches it.
std::vector<DrawnWidget> widgetsInDrawOrder();

// Draws every active widget with Dear ImGui's draw lists on the reference canvas
// letterboxed into the window, pictures from the sprite atlas, text in a TrueType font.
class UiRenderer {
 public:
  enum class Output {
    Window,         // renders into the current OpenGL 3.3 context
    DrawListsOnly,  // builds the draw lists and stops there: no context needed
  };
  // A font file that can't be read is refused with a warning and ImGui's own font used.
  explicit UiRenderer(const std::filesystem::path& fontFile, Output output = Output::Window);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void draw(glm::ivec2 pixels, float seconds, const PointerState& pointer,
            const UiOverlays& overlays = {});

  const SpriteAtlas& atlas() const { return atlas_; }
  // The texture the atlas's tiles are drawn from, as the draw lists name it.
  void* atlasTexture() const { return atlasTexture_; }

 private:
  struct Frame {  // what one draw works with
    ImDrawList& list;
    Letterbox box;
    glm::vec2 pixels;
    const PointerState& pointer;
  };

  ImFont* fontFor(float pixelSize) const;
  // The size up to pixelSize at which text fits across room on one line.
  float fitted(float pixelSize, const std::string& text, float room) const;
  void uploadAtlas();
  void drawWidget(Frame& frame, const DrawnWidget& drawn) const;
  void drawImage(Frame& frame, const Image& image, glm::vec2 a, glm::vec2 b) const;
  void drawButton(Frame& frame, const Button& button, glm::vec2 a, glm::vec2 b) const;
  void drawToggle(Frame& frame, const Toggle& toggle, glm::vec2 a, glm::vec2 b) const;
  void drawSlider(Frame& frame, const Slider& slider, glm::vec2 a, glm::vec2 b) const;
  void drawScrollView(Frame& frame, const ScrollRect& view, glm::vec2 a, glm::vec2 b) const;
  void drawTile(ImDrawList& list, const SpriteTile& tile, glm::vec2 a, glm::vec2 b,
                glm::vec4 colour, FillMethod method, float amount) const;
  void drawText(ImDrawList& list, const std::string& text, glm::vec2 a, glm::vec2 b,
                float pixelSize, glm::vec4 colour, TextAnchor anchor) const;
  // ui_renderer_overlays.cpp
  void drawBanners(Frame& frame) const;
  void drawAd(Frame& frame, const AdOverlay& ad) const;
  void drawHelp(Frame& frame) const;

  Output output_;
  std::vector<ImFont*> fonts_;  // one atlas per size, smallest first
  SpriteAtlas atlas_;
  void* atlasTexture_ = nullptr;
  unsigned glTexture_ = 0;
};

}  // namespace engine
