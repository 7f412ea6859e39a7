#pragma once
#include <string>
#include <vector>

#include "platform/core/subsystem.h"

namespace engine {

// The graphics quality levels, from 0 (cheapest) up, and the one in use.
class QualitySettings final : public Subsystem {
 public:
  static const std::vector<std::string>& names();
  static int qualityLevel();
  // An index outside the list is clamped into it, with a warning.
  static void setQualityLevel(int index, bool applyExpensiveChanges = true);
  // Whether the last change asked for the expensive changes (anti-aliasing...) at once.
  static bool expensiveChangesApplied();

 private:
  static QualitySettings& self();

  int level_ = 3;
  bool expensiveChangesApplied_ = true;
};

}  // namespace engine
