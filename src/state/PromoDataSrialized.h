#pragma once

#include "state/PromoDataSerializeableScript.h"
#include "state/nrbf/DotNetList.h"

namespace game {

// The promotion data file's record.
struct PromoDataSrialized {
  nrbf::DotNetList<PromoDataSerializeableScript> PromoListList;

  bool operator==(const PromoDataSrialized&) const = default;
};

}  // namespace game
