#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The saved clicked state of one promotion.
struct PromoDataSerializeableScript {
  std::int32_t Id = 0;                  // 1-based; Id - 1 picks the promotion picture
  std::optional<std::string> gameLink;  // store link; a null link stays null
  bool isPromoClicked = false;

  bool operator==(const PromoDataSerializeableScript&) const = default;
};

}  // namespace game
