#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/core/engine.h"

namespace game {

// A parameter value of a gameplay event, sent as text: whole numbers in decimal.
class EventValue {
 public:
  EventValue(int value) : text_(std::to_string(value)) {}
  EventValue(std::string value) : text_(std::move(value)) {}
  EventValue(const char* value) : text_(value ? value : "") {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Sends the gameplay and menu events to the engine's analytics service.
class EngineAnalyticsScript : public engine::Behaviour {
 public:
  static inline engine::Ref<EngineAnalyticsScript> instance;

  void awake() override;
  void start() override;

  // An absent name is sent as the empty string; the service's answer is ignored.
  void AddEngineEvent(std::optional<std::string> EventName,
                      const std::map<std::string, EventValue>& dictionary = {});
};

}  // namespace game
