/*
 * Keeps the chosen quality level in the engine's QualitySettings and forces requested levels into
 * the range of the name list.
 */
#include "platform/media/quality_settings.h"

#include <algorithm>

#include "platform/core/debug.h"
#include "platform/core/engine.h"

namespace engine {

QualitySettings& QualitySettings::self() { return Engine::require().system<QualitySettings>(); }

const std::vector<std::string>& QualitySettings::names() {
  // Built on the first call and kept for the whole run, so the returned reference stays good.
  static const std::vector<std::string> kNames = {"Very Low",  "Low",   "Medium",   "High",
                                                  "Very High", "Ultra", "Cinematic"};
  return kNames;
}

int QualitySettings::qualityLevel() { return self().level_; }

void QualitySettings::setQualityLevel(int index, bool applyExpensiveChanges) {
  int last = static_cast<int>(names().size()) - 1;
  // With seven names last is 6, so 9 becomes 6 and -1 becomes 0; either one then differs from
  // index and warns.
  int level = std::clamp(index, 0, last);
  if (level != index) {
    Debug::logWarning("Quality level " + std::to_string(index) + " does not exist; using " +
                      std::to_string(level));
  }
  QualitySettings& quality = self();
  quality.level_ = level;
  quality.expensiveChangesApplied_ = applyExpensiveChanges;
}

bool QualitySettings::expensiveChangesApplied() { return self().expensiveChangesApplied_; }

}  // namespace engine
