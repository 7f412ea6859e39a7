#pragma once

#include "state/MemberTable.h"
#include "state/PromoDataSerializeableScript.h"
#include "state/nrbf/DotNetList.h"

namespace game {

// The promotion data file's record.
struct PromoDataSrialized {
  nrbf::DotNetList<PromoDataSerializeableScript> PromoListList;

  bool operator==(const PromoDataSrialized&) const = default;

  // The saved members in file order: the one list every reader and writer follows.
  static constexpr auto members() {
    return MemberTable<PromoDataSrialized>{"PromoDataSrialized"}.add(
        "PromoListList", &PromoDataSrialized::PromoListList);
  }
};

static_assert(tableCoversRecord<PromoDataSrialized>());

}  // namespace game
