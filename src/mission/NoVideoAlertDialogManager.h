#pragma once
#include <string>

#include "platform/core/engine.h"
#include "platform/core/process_reset.h"

namespace engine {
class Text;
}

namespace game {

// The small alert shown when no video can be played; its button closes it.
class NoVideoAlertDialogManager : public engine::Behaviour {
 public:
  static inline std::string descriptionText;
  engine::Ref<engine::Text> description;

  // Destroys the dialog's whole hierarchy.
  void okButtonClicked();

 private:
  static inline const bool registered_ = engine::ProcessReset::add([] { descriptionText.clear(); });
};

}  // namespace game
