/*
 * Turns a gameplay event's name and typed parameters into the list of text pairs that the
 * analytics service takes, from one object kept across scene loads.
 */
#include "monetization/EngineAnalyticsScript.h"

#include "platform/ads/analytics.h"

namespace game {

void EngineAnalyticsScript::awake() { instance = this; }

void EngineAnalyticsScript::start() { engine::dontDestroyOnLoad(gameObject()); }

void EngineAnalyticsScript::AddEngineEvent(std::optional<std::string> EventName,
                                           const std::map<std::string, EventValue>& dictionary) {
  std::vector<std::pair<std::string, std::string>> parameters;
  parameters.reserve(dictionary.size());
  // The map iterates in key order, so the parameters go out sorted by key.
  for (const auto& [key, value] : dictionary) parameters.emplace_back(key, value.text());
  engine::Analytics::customEvent(EventName.value_or(""), std::move(parameters));
}

}  // namespace game
