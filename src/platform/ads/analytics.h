#pragma once
// The engine's analytics service: custom events with a name and string parameters.
// Every event is kept for tests and appended as one JSON line to analytics.jsonl in
// the data directory; a failed append is logged, never thrown into the game.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/subsystem.h"

namespace engine {

struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;  // in the order given

  const std::string* parameter(std::string_view key) const;
};

class Analytics final : public Subsystem {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static void customEvent(std::string name,
                          std::vector<std::pair<std::string, std::string>> parameters = {});
  static const std::vector<AnalyticsEvent>& events();
  static std::vector<AnalyticsEvent> eventsNamed(std::string_view name);

 private:
  static Analytics& self();
  void append(const AnalyticsEvent& event);

  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
