/*
 * Builds the object tree of a promotion pop-up and wraps it as a prefab. The root carries the
 * canvas and the panel component; the window below the backdrop holds the pictures, texts and
 * buttons. The panel is given pointers to the pictures and texts, and both buttons call back into
 * the panel.
 */
#include "content/CrossPromotionPrefab.h"

#include "content/builders/Bindings.h"
#include "content/builders/Widgets.h"
#include "monetization/CrossPromotion.h"

namespace game::content {
namespace {

// Above the menus (0) and their pop-ups.
constexpr int kSortOrder = 100;

// The widgets' rects are written in the same coordinates as the window's, so moving the window
// means moving them too: the banner starts at 260, 20 past the window's 240.
constexpr engine::Rect kWindow{240, 60, 800, 600};
constexpr engine::Rect kBanner{260, 80, 760, 300};
constexpr engine::Rect kIcon{280, 400, 160, 160};
constexpr engine::Rect kName{460, 400, 560, 50};
constexpr engine::Rect kPunchLine{460, 455, 560, 60};
constexpr engine::Rect kRating{460, 520, 200, 40};
constexpr engine::Rect kInstall{740, 580, 280, 64};
constexpr engine::Rect kClose{976, 68, 56, 56};

void addLabelledButton(engine::GameObject& parent, std::string name, engine::Rect rect,
                       std::function<void()> onClick, std::string label) {
  engine::Button& button = addButton(parent, std::move(name), rect, std::move(onClick));
  addText(button.gameObject(), "Label", rect, std::move(label));
}

void build(engine::GameObject& root) {
  root.addComponent<engine::Canvas>(kSortOrder);
  // The panel must exist before the buttons, whose callbacks are bound to it.
  auto& panel = root.addComponent<CrossPromotion>();
  engine::GameObject& backdrop = addPanel(root, "Backdrop", kFullCanvas, "promo/backdrop");
  engine::GameObject& window = addPanel(backdrop, "Window", kWindow, "promo/window");
  panel.rectangleImage = &addImage(window, "Banner", kBanner);
  panel.myIconImage = &addImage(window, "Icon", kIcon);
  panel.gameName = &addText(window, "Name", kName, "");
  panel.punchLine = &addText(window, "PunchLine", kPunchLine, "");
  panel.rating = &addText(window, "Rating", kRating, "");
  addLabelledButton(window, "Install", kInstall, call(panel, &CrossPromotion::OnInstallClick),
                    "Install");
  addLabelledButton(window, "Close", kClose, call(panel, &CrossPromotion::OnClose), "X");
}

}  // namespace

engine::Prefab crossPromotionPrefab() { return engine::Prefab("CrossPromotion", build); }

}  // namespace game::content
