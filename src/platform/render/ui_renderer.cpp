/*
 * Turns the widgets of the loaded scenes into Dear ImGui draw lists, one frame at a time. draw()
 * opens an ImGui frame, takes a bottom-to-top list from widgetsInDrawOrder() and sends each entry
 * through drawWidget(), which maps canvas units to window pixels and picks a drawing method by the
 * widget's type. Atlas pictures and icons end in drawTile(), text in drawText(). Overlays go to a
 * second list above the widgets. The result is then rendered through OpenGL or, without a window,
 * left as draw data.
 */
#include "platform/render/ui_renderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/packages/vehicle/driving_button.h"
#include "platform/render/ad_overlay.h"
#include "platform/render/gl.h"
#include "platform/render/ui_draw.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine {
namespace {

// Has to stay in ascending order: fontFor() takes the first font at least as large as the text, so
// 22 pixels uses the 28 font scaled down.
constexpr float kFontSizes[] = {16.0f, 28.0f, 48.0f, 80.0f};
// Doubles as the marker for no clipping: drawWidget() takes any narrower clip for a scroll view's,
// so real views must stay well inside this width.
constexpr Rect kUnclipped{-1e6f, -1e6f, 2e6f, 2e6f};
const glm::vec4 kGlass{0.10f, 0.12f, 0.16f, 0.55f};  // a panel without a picture
const glm::vec4 kFace{0.93f, 0.62f, 0.18f, 0.95f};   // a button without a picture
const glm::vec4 kOutline{0.2f, 0.12f, 0.05f, 0.9f};

struct Stacked {
  DrawnWidget drawn;
  int sortOrder;
};

// {0,0,100,100} and {80,50,100,100} give {80,50,20,50}. Rectangles that don't meet come out with
// zero width or height, not a negative one, so nested scroll views can be intersected again and
// again.
Rect intersect(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return {x, y, std::max(0.0f, right - x), std::max(0.0f, bottom - y)};
}

// The same walk as the hit test's, so what is drawn where is what a tap there reaches.
void collect(const GameObject& object, glm::vec2 shift, Rect clip, std::vector<Stacked>& out) {
  if (!object.activeInHierarchy()) return;
  const auto widgets = object.getComponents<Widget>();
  if (!widgets.empty()) {
    const Canvas* canvas = object.getComponentInParent<Canvas>();
    for (const Widget* widget : widgets) {
      if (widget->isActiveAndEnabled())
        out.push_back({{widget, shift, clip}, canvas ? canvas->sortOrder() : 0});
    }
  }
  // The object's own widgets were added above with the outer shift and clip, so only its children
  // scroll. The clip is worked out before the shift changes, since the view's rectangle stands
  // still. Both are by-value parameters, so the view's siblings are unaffected.
  if (const auto* view = object.getComponent<ScrollRect>(); view && view->isActiveAndEnabled()) {
    const Rect& r = view->rect();
    clip = intersect(clip, {r.x + shift.x, r.y + shift.y, r.width, r.height});
    shift += view->contentShift();
  }
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i)
    collect(transform.child(i).gameObject(), shift, clip, out);
}

// Buttons named for what they do show its icon when the scene gives them no picture.
const char* iconForButton(const std::string& name) {
  static constexpr std::pair<const char*, const char*> kIcons[] = {
      {"Play", "play"},         {"Start", "play"},        {"Resume", "play"},
      {"Continue", "play"},     {"Settings", "settings"}, {"Garage", "garage"},
      {"Home", "home"},         {"Retry", "retry"},       {"Next", "next"},
      {"Previous", "previous"}, {"Back", "back"},         {"Close", "close"},
      {"Share", "share"},       {"FreeGold", "coins"},    {"FreeCoins", "coins"},
      {"Gold1", "coins"},       {"Gold2", "coins"},       {"Rate", "star-1"},
  };
  // Matched whole and by case: "Play" finds an icon, "PlayButton" does not, and drawButton() then
  // writes the name out instead.
  for (const auto& [button, icon] : kIcons) {
    if (name == button) return icon;
  }
  return nullptr;
}

// The search goes up from the pressed widget, so a press on a caption inside a button counts for
// the button. Objects are compared, not widgets, so an Image beside the Button gets the same
// answer.
bool pressedBy(const PointerState& pointer, const GameObject& object) {
  if (!pointer.pressed) return false;
  const Button* under = pointer.pressed->gameObject().getComponentInParent<Button>();
  return under && &under->gameObject() == &object;
}

// How the control an image belongs to looks now: shaded while pressed, greyed while it
// takes no taps.
glm::vec4 controlLook(const GameObject& object, const PointerState& pointer) {
  if (const auto* driving = object.getComponent<vehicle::DrivingButton>();
      driving && driving->pressed())
    return {0.7f, 0.7f, 0.7f, 1.0f};
  const Button* button = object.getComponent<Button>();
  if (!button) return glm::vec4(1.0f);
  // Tested before the press, so a disabled button stays grey while held. The result is a factor: a
  // red of 0.93 becomes about 0.65 when pressed.
  if (!button->interactable()) return {0.55f, 0.55f, 0.55f, 0.7f};
  return pressedBy(pointer, object) ? glm::vec4(0.7f, 0.7f, 0.7f, 1.0f) : glm::vec4(1.0f);
}

}  // namespace

std::vector<DrawnWidget> widgetsInDrawOrder() {
  Engine& engine = Engine::require();
  std::vector<Stacked> stacked;
  for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
    for (GameObject* root : scene->rootObjects()) collect(*root, {}, kUnclipped, stacked);
  }
  // Has to be stable: widgets of equal order keep the sequence of the walk, parents before
  // children. Orders 0, 1, 0 come out as first, third, second.
  std::stable_sort(stacked.begin(), stacked.end(),
                   [](const Stacked& a, const Stacked& b) { return a.sortOrder < b.sortOrder; });
  std::vector<DrawnWidget> out;
  out.reserve(stacked.size());
  for (const Stacked& s : stacked) out.push_back(s.drawn);
  return out;
}

UiRenderer::UiRenderer(const std::filesystem::path& fontFile, Output output) : output_(output) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of ImGui's own is saved
  io.LogFilename = nullptr;
  std::error_code error;
  if (std::filesystem::is_regular_file(fontFile, error)) {
    for (float size : kFontSizes) {
      if (ImFont* font = io.Fonts->AddFontFromFileTTF(fontFile.string().c_str(), size))
        fonts_.push_back(font);
    }
  }
  // Keeps fonts_ from staying empty, which fontFor() relies on when it falls back to the last
  // entry.
  if (fonts_.empty()) {
    refuseData(fontFile.string(), "no TrueType font there", "ImGui's built-in font");
    fonts_.push_back(io.Fonts->AddFontDefault());
  }
  if (output_ == Output::DrawListsOnly) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Asking for the pixels makes ImGui build its font atlas, which NewFrame() needs and which the
    // OpenGL backend sees to in a window.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // Names only: nothing is uploaded, the draw lists just have to tell them apart.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(std::intptr_t{1}));
    atlasTexture_ = reinterpret_cast<void*>(std::intptr_t{2});
    return;
  }
  // The destructor does not run when a constructor throws, so the ImGui context is destroyed here
  // by hand.
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui::DestroyContext();
    throw std::runtime_error("ImGui's OpenGL 3 renderer did not start");
  }
  uploadAtlas();
}

UiRenderer::~UiRenderer() {
  // These calls need the OpenGL context still current, so the renderer has to go before its
  // window. The backend also shuts down before the ImGui context it is attached to.
  if (output_ == Output::Window) {
    glDeleteTextures(1, &glTexture_);
    ImGui_ImplOpenGL3_Shutdown();
  }
  ImGui::DestroyContext();
}

void UiRenderer::uploadAtlas() {
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGenTextures(1, &glTexture_);
  glBindTexture(GL_TEXTURE_2D, glTexture_);
  // Only level 0 is uploaded. OpenGL's default minifying filter expects mipmaps and would leave
  // the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const RgbaPicture& picture = atlas_.picture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, picture.pixels.data());
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  atlasTexture_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(glTexture_));
}

// Width grows in step with size, so one division is enough: text 220 wide at size 22 with 110 of
// room comes back as 11. With no room at all the size is returned unchanged, not as zero or
// negative.
float UiRenderer::fitted(float pixelSize, const std::string& text, float room) const {
  const float wide = fontFor(pixelSize)->CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, text.c_str()).x;
  return wide > room && room > 0 ? pixelSize * room / wide : pixelSize;
}

ImFont* UiRenderer::fontFor(float pixelSize) const {
  for (ImFont* font : fonts_) {
    if (font->FontSize >= pixelSize) return font;
  }
  return fonts_.back();
}

void UiRenderer::draw(glm::ivec2 pixels, float seconds, const PointerState& pointer,
                      const UiOverlays& overlays) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize =
      ImVec2(static_cast<float>(std::max(pixels.x, 1)), static_cast<float>(std::max(pixels.y, 1)));
  // ImGui asserts on a time step that is not positive, so such a frame counts as 1/60 s.
  io.DeltaTime = seconds > 0 ? seconds : 1.0f / 60;
  // The backend goes first, because it prepares the device objects the frame is rendered with.
  if (output_ == Output::Window) ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  Frame frame{*ImGui::GetBackgroundDrawList(), Letterbox::fit(glm::vec2(pixels)), glm::vec2(pixels),
              pointer};
  for (const DrawnWidget& drawn : widgetsInDrawOrder()) drawWidget(frame, drawn);
  // ImGui renders the foreground list after the background one, so overlays cover the widgets.
  // Within it later calls cover earlier ones: banners, then the full-screen ad, then the help.
  Frame over{*ImGui::GetForegroundDrawList(), frame.box, frame.pixels, pointer};
  if (overlays.ads) {
    drawBanners(over);
    if (overlays.ads->visible()) drawAd(over, *overlays.ads);
  }
  if (overlays.help) drawHelp(over);
  ImGui::Render();
  if (output_ == Output::Window) {
    glViewport(0, 0, pixels.x, pixels.y);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }
}

void UiRenderer::drawWidget(Frame& frame, const DrawnWidget& drawn) const {
  const Widget& widget = *drawn.widget;
  const Rect& r = widget.rect();
  const glm::vec2 a = frame.box.toWindow(glm::vec2(r.x, r.y) + drawn.shift);
  // The shift is in canvas units and is added before the mapping, while the size is only scaled:
  // 200 by 40 at scale 1.5 spans 300 by 60 pixels.
  const glm::vec2 b = a + glm::vec2(r.width, r.height) * frame.box.scale;
  const bool clipped = drawn.clip.width < kUnclipped.width;
  if (clipped) {
    const glm::vec2 c = frame.box.toWindow({drawn.clip.x, drawn.clip.y});
    const glm::vec2 d = c + glm::vec2(drawn.clip.width, drawn.clip.height) * frame.box.scale;
    // The pop at the end sits behind the same condition, since ImGui's clip stack has to balance.
    frame.list.PushClipRect(ui::im(c), ui::im(d), true);
  }
  if (const auto* text = dynamic_cast<const Text*>(&widget)) {
    drawText(frame.list, text->text(), a, b, static_cast<float>(text->fontSize()) * frame.box.scale,
             text->colour(), text->alignment());
  } else if (const auto* image = dynamic_cast<const Image*>(&widget)) {
    drawImage(frame, *image, a, b);
  } else if (const auto* button = dynamic_cast<const Button*>(&widget)) {
    drawButton(frame, *button, a, b);
  } else if (const auto* toggle = dynamic_cast<const Toggle*>(&widget)) {
    drawToggle(frame, *toggle, a, b);
  } else if (const auto* slider = dynamic_cast<const Slider*>(&widget)) {
    drawSlider(frame, *slider, a, b);
  } else if (const auto* view = dynamic_cast<const ScrollRect*>(&widget)) {
    drawScrollView(frame, *view, a, b);
  }
  if (clipped) frame.list.PopClipRect();
}

void UiRenderer::drawImage(Frame& frame, const Image& image, glm::vec2 a, glm::vec2 b) const {
  const glm::vec4 colour = image.colour() * controlLook(image.gameObject(), frame.pointer);
  if (image.sprite().empty()) {
    // Both corners sample ImGui's white font texel, so the fill is flat glass tinted by the
    // image's colour. That texel lives in the font texture, hence Fonts->TexID below and not the
    // sprite atlas.
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    SpriteTile glass{{white.x, white.y}, {white.x, white.y}, SpriteTile::Kind::Picture, kGlass};
    ui::drawFilled(frame.list, ImGui::GetIO().Fonts->TexID, glass, a, b, colour, image.fillMethod(),
                   image.fillAmount());
    return;
  }
  drawTile(frame.list, atlas_.tile(image.sprite()), a, b, colour, image.fillMethod(),
           image.fillAmount());
}

void UiRenderer::drawTile(ImDrawList& list, const SpriteTile& tile, glm::vec2 a, glm::vec2 b,
                          glm::vec4 colour, FillMethod method, float amount) const {
  if (tile.kind == SpriteTile::Kind::Icon) {  // square, in the middle of its rectangle
    // In a rectangle of 100 by 40 the side is 40: a moves right by 30 and b lies 40 further on
    // both axes. A fill amount then counts across the square, not the rectangle.
    const glm::vec2 size = b - a;
    const float side = std::min(size.x, size.y);
    a += (size - side) * 0.5f;
    b = a + side;
  }
  ui::drawFilled(list, atlasTexture_, tile, a, b, colour, method, amount);
}

void UiRenderer::drawButton(Frame& frame, const Button& button, glm::vec2 a, glm::vec2 b) const {
  const GameObject& object = button.gameObject();
  if (object.getComponent<Image>()) return;  // its picture shows it, shaded by controlLook
  const float rounding = 6.0f * frame.box.scale;
  const glm::vec4 look = controlLook(object, frame.pointer);
  frame.list.AddRectFilled(ui::im(a), ui::im(b), ui::rgba(kFace * look), rounding);
  frame.list.AddRect(ui::im(a), ui::im(b), ui::rgba(kOutline), rounding, 0, 2.0f * frame.box.scale);
  if (!object.getComponentsInChildren<Text>(true).empty()) return;  // its caption says it
  if (const char* icon = iconForButton(object.name())) {
    const float inset = 4.0f * frame.box.scale;
    drawTile(frame.list, atlas_.tile(icon), a + inset, b - inset, look, FillMethod::Horizontal,
             1.0f);
    return;
  }
  // The name as its caption, on one line.
  const float size =
      fitted(22.0f * frame.box.scale, object.name(), b.x - a.x - 8 * frame.box.scale);
  drawText(frame.list, object.name(), a, b, size, {0.15f, 0.1f, 0.05f, 1.0f},
           TextAnchor::MiddleCenter);
}

void UiRenderer::drawToggle(Frame& frame, const Toggle& toggle, glm::vec2 a, glm::vec2 b) const {
  const float rounding = 6.0f * frame.box.scale;
  // The box is a square at the rectangle's top left, 40 by 40 for a toggle of 200 by 40; the rest
  // stays undrawn.
  const float side = std::min(b.x - a.x, b.y - a.y);
  const glm::vec2 c = a + glm::vec2(side);
  const float dim = toggle.interactable() ? 1.0f : 0.55f;
  frame.list.AddRectFilled(ui::im(a), ui::im(c),
                           ui::rgba({0.95f * dim, 0.95f * dim, 0.92f * dim, 1}), rounding);
  if (toggle.isOn()) {
    const float m = side * 0.22f;
    frame.list.AddRectFilled(ui::im(a + m), ui::im(c - m),
                             ui::rgba({0.25f * dim, 0.65f * dim, 0.2f * dim, 1}), rounding * 0.5f);
  }
  frame.list.AddRect(ui::im(a), ui::im(c), ui::rgba({0.2f, 0.2f, 0.2f, 1.0f}), rounding, 0,
                     2.0f * frame.box.scale);
}

void UiRenderer::drawSlider(Frame& frame, const Slider& slider, glm::vec2 a, glm::vec2 b) const {
  const float height = b.y - a.y;
  // h is half the bar's thickness: 6 for a slider 40 high, and at least 2 so that a small one
  // still shows its bar.
  const float mid = a.y + height * 0.5f, h = std::max(2.0f, height * 0.15f);
  // From 100 to 300 a value of 0.25 puts the knob's centre at 150, so at either end half the knob
  // reaches past the rectangle.
  const float knob = a.x + (b.x - a.x) * slider.normalizedValue();
  const glm::vec4 fill = slider.interactable() ? kFace : glm::vec4(0.55f, 0.55f, 0.55f, 1.0f);
  const bool held = frame.pointer.pressed == &slider;
  frame.list.AddRectFilled(ImVec2(a.x, mid - h), ImVec2(b.x, mid + h),
                           ui::rgba({0.3f, 0.3f, 0.3f, 0.9f}), h);
  frame.list.AddRectFilled(ImVec2(a.x, mid - h), ImVec2(knob, mid + h), ui::rgba(fill), h);
  frame.list.AddCircleFilled(ImVec2(knob, mid), height * (held ? 0.46f : 0.4f),
                             ui::rgba({0.97f, 0.97f, 0.97f, 1.0f}));
  frame.list.AddCircle(ImVec2(knob, mid), height * (held ? 0.46f : 0.4f), ui::rgba(kOutline), 0,
                       1.5f * frame.box.scale);
}

void UiRenderer::drawScrollView(Frame& frame, const ScrollRect& view, glm::vec2 a,
                                glm::vec2 b) const {
  frame.list.AddRect(ui::im(a), ui::im(b), ui::rgba({1.0f, 1.0f, 1.0f, 0.25f}),
                     6.0f * frame.box.scale, 0, 1.0f);
  // Where the view stands in its content: a thin thumb along each axis that scrolls.
  const glm::vec2 range = view.scrollRange() * frame.box.scale;
  const glm::vec2 size = b - a;
  const float thick = 4.0f * frame.box.scale;
  const ImU32 thumb = ui::rgba({1.0f, 1.0f, 1.0f, 0.6f});
  if (range.x > 0) {
    // The thumb is to the view as the view is to its content: 200 visible with 600 to scroll gives
    // 200 * 200 / 800 = 50. It travels the other 150, so position 0.5 starts it at 75.
    const float w = size.x * size.x / (size.x + range.x);
    const float x = a.x + (size.x - w) * view.horizontalNormalizedPosition();
    frame.list.AddRectFilled(ImVec2(x, b.y - thick), ImVec2(x + w, b.y), thumb, thick);
  }
  if (range.y > 0) {
    const float h = size.y * size.y / (size.y + range.y);
    // Vertical position 1 is the top of the content while window y grows downwards, hence the 1
    // minus.
    const float y = a.y + (size.y - h) * (1.0f - view.verticalNormalizedPosition());
    frame.list.AddRectFilled(ImVec2(b.x - thick, y), ImVec2(b.x, y + h), thumb, thick);
  }
}

void UiRenderer::drawText(ImDrawList& list, const std::string& text, glm::vec2 a, glm::vec2 b,
                          float pixelSize, glm::vec4 colour, TextAnchor anchor) const {
  if (text.empty() || pixelSize <= 0) return;
  ImFont* font = fontFor(pixelSize);
  const std::vector<ui::TextLine> lines =
      ui::wrapLines(*font, pixelSize, text, std::max(b.x - a.x, pixelSize));
  // Relies on TextAnchor's values running row by row from the upper left: 5 gives column 2 and row
  // 1, right-aligned at middle height.
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  const float height = pixelSize * static_cast<float>(lines.size());
  // Three lines of 20 centred in a height of 100 start 20 below the top. Text taller than its
  // rectangle is not cut: centred it spills both ways, bottom-aligned it spills upwards.
  float y = row == 0 ? a.y : row == 1 ? (a.y + b.y - height) * 0.5f : b.y - height;
  for (const ui::TextLine& line : lines) {
    const float x = column == 0   ? a.x
                    : column == 1 ? (a.x + b.x - line.width) * 0.5f
                                  : b.x - line.width;
    list.AddText(font, pixelSize, ImVec2(x, y), ui::rgba(colour), line.begin, line.end);
    y += pixelSize;
  }
}

}  // namespace engine
