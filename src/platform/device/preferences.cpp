/*
 * Holds typed values in memory and moves them to and from a JSON file. Every static call goes
 * through self(), which loads the file once before the table is touched; getters and setters then
 * work on the table alone, and only save() writes it out. A file that can't be read or holds an
 * unsupported value is set aside whole, and the table starts empty.
 */
#include "platform/device/preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/device/application.h"
#include "platform/device/atomic_file.h"
#include "platform/device/unreadable_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Whole numbers are stored as JSON integers, floats always with a fraction part, so the
// kind of each value survives the file.
std::optional<std::variant<int, float, std::string>> fromJson(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    // Checked in 64 bits before narrowing: 2147483648 would otherwise turn into a negative int.
    // The nullopt makes load() set the whole file aside.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(number);
  }
  if (value.is_number_float()) return static_cast<float>(value.get<double>());
  return std::nullopt;
}

}  // namespace

Preferences& Preferences::self() {
  Preferences& prefs = Engine::require().system<Preferences>();
  if (!prefs.loaded_) prefs.load();
  return prefs;
}

void Preferences::load() {
  // Set first because the early returns below count as loaded too; otherwise each later call would
  // read the file again.
  loaded_ = true;
  file_ = Application::dataPath() / "prefs.json";
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = readFileBytes(file_);
  } catch (const std::system_error& e) {
    return setAside(e.what());
  }
  if (!bytes) return;
  // The false turns exceptions off, so malformed or empty content comes back as a discarded value,
  // tested next.
  Json document = Json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (document.is_discarded()) return setAside("not valid JSON");
  if (!document.is_object()) return setAside("not a JSON object");
  // Filled apart from values_, so a bad entry late in the file leaves none of the earlier ones
  // behind.
  Table values;
  for (const auto& [key, value] : document.items()) {
    auto parsed = fromJson(value);
    if (!parsed) return setAside("key '" + key + "' holds " + value.dump());
    values.emplace(key, std::move(*parsed));
  }
  values_ = std::move(values);
}

void Preferences::setAside(const std::string& reason) {
  // Kept for a person to look at; the next save writes a fresh file.
  keepUnreadableFile(file_, reason);
}

template <class T>
const T* Preferences::find(std::string_view key) {
  // A missing key and a value of another kind both give nullptr. The pointer leads into the table,
  // so callers copy the value out before anything can overwrite or erase it.
  const Table& values = self().values_;
  auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Preferences::put(std::string_view key, Value value) {
  Table& values = self().values_;
  auto it = values.find(key);
  if (it == values.end()) {
    values.emplace(std::string(key), std::move(value));
  } else {
    // The new value may be of another kind: after setString over a whole number, getInt gives its
    // default.
    it->second = std::move(value);
  }
}

int Preferences::getInt(std::string_view key, int defaultValue) {
  const int* value = find<int>(key);
  return value ? *value : defaultValue;
}

void Preferences::setInt(std::string_view key, int value) { put(key, value); }

float Preferences::getFloat(std::string_view key, float defaultValue) {
  const float* value = find<float>(key);
  return value ? *value : defaultValue;
}

void Preferences::setFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; storing one would make the whole file unreadable.
  if (!std::isfinite(value)) {
    Debug::logWarning("Preferences: not storing " + std::to_string(value) + " under '" +
                      std::string(key) + "'");
    return;
  }
  put(key, value);
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void Preferences::setString(std::string_view key, std::string value) { put(key, std::move(value)); }

bool Preferences::hasKey(std::string_view key) { return self().values_.contains(key); }

void Preferences::deleteKey(std::string_view key) {
  Table& values = self().values_;
  // An absent key is left alone. As with the setters, the file changes only at the next save().
  if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void Preferences::deleteAll() { self().values_.clear(); }

bool Preferences::save() {
  // self() loads first, so a save before any other call doesn't replace the stored values with an
  // empty table.
  Preferences& prefs = self();
  // Starts as an object so that an empty table is written as {} and not null, which load() would
  // refuse.
  Json document = Json::object();
  for (const auto& [key, value] : prefs.values_) {
    // The visit hands over the stored type itself, so an int becomes a JSON integer and a float a
    // JSON float.
    std::visit([&, &key = key](const auto& v) { document[key] = v; }, value);
  }
  // Bytes that are not UTF-8 are replaced rather than failing the whole save.
  std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  try {
    writeFileAtomically(prefs.file_,
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return true;
  } catch (const std::exception& e) {
    Debug::logError(std::string("Preferences not saved: ") + e.what());
    return false;
  }
}

}  // namespace engine
