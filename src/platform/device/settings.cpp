/*
 * Builds a flat table of settings from the embedded JSON, then lets a file in the data directory
 * replace values in it. The first access through self() triggers the load, and lookups read the
 * table from then on. The embedded text defines which keys exist and the kind of each; an override
 * can change values only. Faults in the embedded text throw, while a faulty override is logged and
 * ignored.
 */
#include "platform/device/settings.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/device/application.h"
#include "platform/device/atomic_file.h"
#include "platform/device/embedded_files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct Problem {
  std::string field;
  std::string reason;
};

// Flattens nested objects into dotted keys; the first value that is neither a string
// nor a whole number (or an object of them) is the problem.
std::optional<Problem> flatten(const Json& node, const std::string& prefix,
                               std::map<std::string, Settings::Value, std::less<>>& out) {
  for (const auto& [name, value] : node.items()) {
    // {"audio": {"volume": 5}} becomes the key "audio.volume" with the value 5; at the top level
    // the prefix is empty and no dot is added.
    std::string key = prefix.empty() ? name : prefix + "." + name;
    if (value.is_object()) {
      // The first problem ends the whole walk, but entries found before it stay in out, so a
      // caller that must not keep them passes a scratch table.
      if (auto problem = flatten(value, key, out)) return problem;
    } else if (value.is_string()) {
      out[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
               value.get<std::int64_t>() <= INT32_MAX) {
      out[key] = value.get<int>();
    } else {
      return Problem{key, "expected a string or a 32-bit whole number, found " + value.dump()};
    }
  }
  return std::nullopt;
}

const char* kindOf(const Settings::Value& value) {
  return std::holds_alternative<std::string>(value) ? "a string" : "a whole number";
}

}  // namespace

Settings& Settings::self() {
  Settings& settings = Engine::require().system<Settings>();
  if (!settings.loaded_) settings.load();
  return settings;
}

void Settings::load() {
  loaded_ = true;
  // Parsed with exceptions on, unlike the override.
  Json defaults = Json::parse(embeddedFile("settings.json"));
  if (auto problem = flatten(defaults, "", values_)) {
    throw std::logic_error("built-in settings: field '" + problem->field + "': " + problem->reason);
  }
  // Must follow the defaults, since the override is checked against the keys and kinds already in
  // values_.
  applyOverride(Application::dataPath() / "settings.json");
}

void Settings::applyOverride(const std::filesystem::path& file) {
  // All or nothing: a half-applied file would mix two builds' settings.
  auto refuse = [&](const std::string& field, const std::string& reason) {
    Debug::logError("Settings override " + file.string() + " refused: field '" + field +
                    "': " + reason + "; using the built-in settings");
  };
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = readFileBytes(file);
  } catch (const std::system_error& e) {
    return refuse("(document)", e.what());
  }
  if (!bytes) return;  // gone since it was seen
  Json overrides = Json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (overrides.is_discarded()) return refuse("(document)", "not valid JSON");
  if (!overrides.is_object()) return refuse("(document)", "expected an object");
  // A scratch table, so values_ is untouched while the file can still be refused.
  Table flat;
  if (auto problem = flatten(overrides, "", flat)) return refuse(problem->field, problem->reason);
  // This pass only checks. Writing here would leave the earlier keys changed when a later one is
  // refused.
  for (const auto& [key, value] : flat) {
    auto it = values_.find(key);
    if (it == values_.end()) return refuse(key, "no such setting");
    // index() tells which kind the variant holds, so the string "5" is refused for a whole-number
    // setting, not converted.
    if (it->second.index() != value.index()) {
      return refuse(key, std::string("expected ") + kindOf(it->second));
    }
  }
  // Each key is known to exist by now, so operator[] replaces values and adds none.
  for (auto& [key, value] : flat) values_[key] = std::move(value);
}

// The returned reference leads into the table, so it must not outlive the Settings system;
// getString() passes the same reference on.
const Settings::Value& Settings::lookup(std::string_view key) {
  const Table& values = self().values_;
  auto it = values.find(key);
  if (it == values.end()) throw std::invalid_argument("unknown setting '" + std::string(key) + "'");
  return it->second;
}

const std::string& Settings::getString(std::string_view key) {
  const Value& value = lookup(key);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  throw std::invalid_argument("setting '" + std::string(key) + "' is a whole number, not a string");
}

// No conversion is tried: asking for the wrong kind throws, as an unknown key does, so a mistake
// in the calling code shows at once.
int Settings::getInt(std::string_view key) {
  const Value& value = lookup(key);
  if (const auto* number = std::get_if<int>(&value)) return *number;
  throw std::invalid_argument("setting '" + std::string(key) + "' is a string, not a whole number");
}

bool Settings::has(std::string_view key) { return self().values_.contains(key); }

// Copies of the dotted keys, in the map's sorted order.
std::vector<std::string> Settings::keys() {
  std::vector<std::string> names;
  for (const auto& [key, value] : self().values_) names.push_back(key);
  return names;
}

}  // namespace engine
