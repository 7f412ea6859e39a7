#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/MemberTable.h"

namespace game {

// The saved clicked state of one promotion.
struct PromoDataSerializeableScript {
  std::int32_t Id = 0;                  // 1-based; Id - 1 picks the promotion picture
  std::optional<std::string> gameLink;  // store link; a null link stays null
  bool isPromoClicked = false;

  bool operator==(const PromoDataSerializeableScript&) const = default;

  // The saved members in file order: the one list every reader and writer follows.
  static constexpr auto members() {
    return MemberTable<PromoDataSerializeableScript>{"PromoDataSerializeableScript"}
        .add("Id", &PromoDataSerializeableScript::Id)
        .add("gameLink", &PromoDataSerializeableScript::gameLink)
        .add("isPromoClicked", &PromoDataSerializeableScript::isPromoClicked);
  }
};

static_assert(tableCoversRecord<PromoDataSerializeableScript>());

}  // namespace game
