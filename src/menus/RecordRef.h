#pragma once
#include "platform/core/ref.h"
#include "state/PlayerDataController.h"

namespace game {

// The saved record as a menu keeps it: through a weak handle on its owner, so a menu that
// outlives the progress object reads null instead of freed memory. Using it then throws
// MissingReferenceError, as any broken reference does.
class RecordRef {
 public:
  RecordRef() = default;
  RecordRef(PlayerDataController* owner) : owner_(owner) {}

  PlayerDataSerializeable* get() const {
    PlayerDataController* owner = owner_.get();
    return owner ? &owner->playerData : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  PlayerDataSerializeable& operator*() const { return owner_->playerData; }
  PlayerDataSerializeable* operator->() const { return &**this; }

 private:
  engine::Ref<PlayerDataController> owner_;
};

}  // namespace game
