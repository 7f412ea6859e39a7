/*
 * Keeps each custom event in a list in memory and also writes it to a JSON lines file. The static
 * calls work on the one instance that self() gets from the running engine. customEvent stores the
 * event before it writes it, so an event whose write fails can still be queried.
 */
#include "platform/ads/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/device/application.h"

namespace engine {

// The first match wins when a key repeats, while the stored line keeps the last: a=1, a=2 reads
// "1" here and is written as 2.
const std::string* AnalyticsEvent::parameter(std::string_view key) const {
  for (const auto& [name, value] : parameters) {
    if (name == key) return &value;
  }
  return nullptr;
}

Analytics& Analytics::self() { return Engine::require().system<Analytics>(); }

void Analytics::customEvent(std::string name,
                            std::vector<std::pair<std::string, std::string>> parameters) {
  Analytics& analytics = self();
  analytics.events_.push_back({std::move(name), std::move(parameters)});
  analytics.append(analytics.events_.back());
}

// A reference to the live list; a later customEvent may move its elements.
const std::vector<AnalyticsEvent>& Analytics::events() { return self().events_; }

std::vector<AnalyticsEvent> Analytics::eventsNamed(std::string_view name) {
  std::vector<AnalyticsEvent> found;
  for (const AnalyticsEvent& event : events()) {
    if (event.name == name) found.push_back(event);
  }
  return found;
}

void Analytics::append(const AnalyticsEvent& event) {
  nlohmann::ordered_json line;
  line["time"] = Time::realtimeSinceStartup();
  line["name"] = event.name;
  line["parameters"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : event.parameters) line["parameters"][key] = value;
  try {
    std::ofstream out(Application::dataPath() / kFileName, std::ios::app);
    // Invalid UTF-8 is replaced, since the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    // Streams report failure by state, so this turns a failed open or write into the warning
    // below.
    if (!out) throw std::runtime_error("write failed");
  } catch (const std::exception& e) {
    Debug::logWarning(std::string("Analytics event '") + event.name + "' not stored: " + e.what());
  }
}

}  // namespace engine
