#pragma once
// The promotion widgets a menu places: promotion buttons and the promotion image.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/rect.h"

namespace game {
class PromoButton;
class PromoClickController;
}  // namespace game

namespace game::content {

// A button showing a random game of the catalogue (its wide picture when wide) that opens
// the game's store page; its picture is the child "Icon".
PromoButton& addPromoButton(engine::GameObject& parent, std::string name, engine::Rect rect,
                            bool wide = false);

// The promotion image: the object `name` holds the controller, its child "Image" the
// picture and the button that promotes the game shown. pictures[Id - 1] is promotion
// Id's picture (Promotions::pictures()).
PromoClickController& addPromoImage(engine::GameObject& parent, std::string name, engine::Rect rect,
                                    std::vector<std::string> pictures);

}  // namespace game::content
