/*
 * Reads a component's name, tag and transform from its owning object, and tells the engine when
 * the enabled flag changes.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(std::string_view tag) const { return owner_->compareTag(tag); }

void Component::setEnabledFlag(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner, or once torn down, just the flag changes.
  if (owner_ && stage_ != LifeStage::TornDown) Engine::require().enabledChanged(*this);
}

}  // namespace engine
