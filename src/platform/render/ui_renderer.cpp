#include "platform/render/ui_renderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <functional>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "platform/render/gl.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine {
namespace {

constexpr float kFontSizes[] = {16.0f, 28.0f, 48.0f, 80.0f};

ImU32 rgba(glm::vec4 c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
ImVec2 im(glm::vec2 v) { return {v.x, v.y}; }

// The generated look of a sprite id until the atlas has pictures: a panel without a
// sprite is dark glass, a named sprite a steady colour of its own.
glm::vec4 spriteTint(const std::string& sprite) {
  if (sprite.empty()) return {0.10f, 0.12f, 0.16f, 0.55f};
  const std::size_t h = std::hash<std::string>{}(sprite);
  auto channel = [h](int shift) {
    return 0.45f + 0.45f * static_cast<float>((h >> shift) & 0xff) / 255.0f;
  };
  return {channel(0), channel(8), channel(16), 1.0f};
}

struct Stacked {
  const Widget* widget;
  int sortOrder;
};

void collect(const GameObject& object, std::vector<Stacked>& out) {
  if (!object.activeInHierarchy()) return;
  const auto widgets = object.getComponents<Widget>();
  if (!widgets.empty()) {
    const Canvas* canvas = object.getComponentInParent<Canvas>();
    for (const Widget* widget : widgets) {
      if (widget->isActiveAndEnabled()) out.push_back({widget, canvas ? canvas->sortOrder() : 0});
    }
  }
  const Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) collect(transform.child(i).gameObject(), out);
}

}  // namespace

std::vector<const Widget*> widgetsInDrawOrder() {
  Engine& engine = Engine::require();
  std::vector<Stacked> stacked;
  for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
    for (GameObject* root : scene->rootObjects()) collect(*root, stacked);
  }
  std::stable_sort(stacked.begin(), stacked.end(),
                   [](const Stacked& a, const Stacked& b) { return a.sortOrder < b.sortOrder; });
  std::vector<const Widget*> out;
  out.reserve(stacked.size());
  for (const Stacked& s : stacked) out.push_back(s.widget);
  return out;
}

UiRenderer::UiRenderer(const std::filesystem::path& fontFile) {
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
  if (fonts_.empty()) {
    refuseData(fontFile.string(), "no TrueType font there", "ImGui's built-in font");
    fonts_.push_back(io.Fonts->AddFontDefault());
  }
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui::DestroyContext();
    throw std::runtime_error("ImGui's OpenGL 3 renderer did not start");
  }
}

UiRenderer::~UiRenderer() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

ImFont* UiRenderer::fontFor(float pixelSize) const {
  for (ImFont* font : fonts_) {
    if (font->FontSize >= pixelSize) return font;
  }
  return fonts_.back();
}

void UiRenderer::draw(glm::ivec2 pixels, float seconds, const PointerState& pointer,
                      const std::vector<std::string>& overlayLines) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(pixels.x), static_cast<float>(pixels.y));
  io.DeltaTime = seconds > 0 ? seconds : 1.0f / 60;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  const Letterbox box = Letterbox::fit(glm::vec2(pixels));
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (const Widget* widget : widgetsInDrawOrder()) drawWidget(list, *widget, box, pointer);
  if (!overlayLines.empty())
    drawOverlay(*ImGui::GetForegroundDrawList(), glm::vec2(pixels), overlayLines);
  ImGui::Render();
  glViewport(0, 0, pixels.x, pixels.y);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiRenderer::drawWidget(ImDrawList& list, const Widget& widget, const Letterbox& box,
                            const PointerState& pointer) const {
  const Rect& r = widget.rect();
  const glm::vec2 a = box.toWindow({r.x, r.y});
  const glm::vec2 size = glm::vec2(r.width, r.height) * box.scale;
  const glm::vec2 b = a + size;
  const float rounding = 6.0f * box.scale;
  if (const auto* text = dynamic_cast<const Text*>(&widget)) {
    drawText(list, text->text(), a, size, static_cast<float>(text->fontSize()) * box.scale,
             text->colour());
  } else if (const auto* image = dynamic_cast<const Image*>(&widget)) {
    const glm::vec4 colour = image->colour() * spriteTint(image->sprite());
    const float filled = a.x + size.x * image->fillAmount();
    if (filled > a.x) list.AddRectFilled(im(a), ImVec2(filled, b.y), rgba(colour), rounding);
  } else if (const auto* button = dynamic_cast<const Button*>(&widget)) {
    const bool pressed = pointer.pressed == button;
    glm::vec4 face = button->interactable() ? glm::vec4(0.93f, 0.62f, 0.18f, 0.9f)
                                            : glm::vec4(0.5f, 0.5f, 0.5f, 0.6f);
    if (pressed) face = glm::vec4(glm::vec3(face) * 0.7f, face.a);
    // A button over its own picture shows only its outline and its pressed shade.
    if (!widget.gameObject().getComponent<Image>() || pressed || !button->interactable())
      list.AddRectFilled(im(a), im(b), rgba(face), rounding);
    list.AddRect(im(a), im(b), rgba({0.2f, 0.12f, 0.05f, 0.9f}), rounding, 0, 2.0f * box.scale);
  } else if (const auto* toggle = dynamic_cast<const Toggle*>(&widget)) {
    const float side = std::min(size.x, size.y);
    const glm::vec2 c = a + glm::vec2(side);
    list.AddRectFilled(im(a), im(c), rgba({0.95f, 0.95f, 0.92f, 1.0f}), rounding);
    if (toggle->isOn()) {
      const float m = side * 0.22f;
      list.AddRectFilled(im(a + m), im(c - m), rgba({0.25f, 0.65f, 0.2f, 1.0f}), rounding * 0.5f);
    }
    list.AddRect(im(a), im(c), rgba({0.2f, 0.2f, 0.2f, 1.0f}), rounding, 0, 2.0f * box.scale);
  } else if (const auto* slider = dynamic_cast<const Slider*>(&widget)) {
    const float mid = a.y + size.y * 0.5f, h = std::max(2.0f, size.y * 0.15f);
    const float knob = a.x + size.x * slider->normalizedValue();
    list.AddRectFilled(ImVec2(a.x, mid - h), ImVec2(b.x, mid + h), rgba({0.3f, 0.3f, 0.3f, 0.9f}),
                       h);
    list.AddRectFilled(ImVec2(a.x, mid - h), ImVec2(knob, mid + h),
                       rgba({0.93f, 0.62f, 0.18f, 1.0f}), h);
    list.AddCircleFilled(ImVec2(knob, mid), size.y * 0.4f, rgba({0.97f, 0.97f, 0.97f, 1.0f}));
  } else if (dynamic_cast<const ScrollRect*>(&widget)) {
    list.AddRect(im(a), im(b), rgba({1.0f, 1.0f, 1.0f, 0.25f}), rounding, 0, 1.0f);
  }
}

void UiRenderer::drawText(ImDrawList& list, const std::string& text, glm::vec2 topLeft,
                          glm::vec2 size, float pixelSize, glm::vec4 colour) const {
  if (text.empty() || pixelSize <= 0) return;
  ImFont* font = fontFor(pixelSize);
  const char* begin = text.data();
  const char* end = begin + text.size();
  const float wrap = std::max(size.x, pixelSize);
  const ImVec2 extent = font->CalcTextSizeA(pixelSize, FLT_MAX, wrap, begin, end);
  // Text has no alignment of its own yet: labels sit in the middle of their rectangle.
  const ImVec2 at(topLeft.x + std::max(0.0f, (size.x - extent.x) * 0.5f),
                  topLeft.y + (size.y - extent.y) * 0.5f);
  list.AddText(font, pixelSize, at, rgba(colour), begin, end, wrap);
}

void UiRenderer::drawOverlay(ImDrawList& list, glm::vec2 pixels,
                             const std::vector<std::string>& lines) const {
  const float size = std::clamp(pixels.y / 32.0f, 14.0f, 40.0f);
  const float height = size * 1.3f * static_cast<float>(lines.size()) + size;
  const ImVec2 a(pixels.x * 0.2f, std::max(0.0f, (pixels.y - height) * 0.5f));
  list.AddRectFilled(a, ImVec2(pixels.x * 0.8f, a.y + height), rgba({0.0f, 0.0f, 0.0f, 0.78f}),
                     size * 0.4f);
  ImFont* font = fontFor(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ImVec2 at(a.x + size, a.y + size * 0.5f + size * 1.3f * static_cast<float>(i));
    list.AddText(font, size, at, rgba({1.0f, 1.0f, 1.0f, 1.0f}), lines[i].c_str());
  }
}

}  // namespace engine
