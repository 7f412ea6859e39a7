/*
 * Wraps one JSON object together with its file name and its path from the root, so that a failed
 * read can say exactly where it went wrong. object and element make wrappers for nested values
 * with a longer path; the typed reads go through required and then check the type, and for numbers
 * the range. Failures throw DataError. A wrapper only refers to the parsed document, which must
 * outlive it and the references it returns.
 */
#include "content/JsonFields.h"

#include <algorithm>
#include <cmath>

namespace game::content {

JsonFields::JsonFields(std::string file, const nlohmann::json& object, std::string path)
    : file_(std::move(file)), object_(object), path_(std::move(path)) {
  if (!object_.is_object())
    throw DataError(file_, path_.empty() ? "(root)" : path_, "expected an object");
}

// With path blocks[2] and key name this gives blocks[2].name; at the root it is the key alone.
std::string JsonFields::fieldName(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void JsonFields::fail(std::string_view key, std::string reason) const {
  throw DataError(file_, fieldName(key), std::move(reason));
}

bool JsonFields::has(std::string_view key) const { return object_.contains(key); }

const nlohmann::json& JsonFields::required(std::string_view key) const {
  auto it = object_.find(key);
  if (it == object_.end()) fail(key, "missing");
  return *it;
}

int JsonFields::integer(std::string_view key, int min, int max) const {
  const nlohmann::json& value = required(key);
  // A number written 3.0 is stored as floating point and refused here.
  if (!value.is_number_integer()) fail(key, "expected a whole number");
  // Held as long long so that 3000000000 is compared with the limits before it is narrowed to int.
  auto number = value.get<long long>();
  if (number < min || number > max) {
    fail(key, std::to_string(number) + " is outside " + std::to_string(min) + " to " +
                  std::to_string(max));
  }
  return static_cast<int>(number);
}

float JsonFields::number(std::string_view key, float min, float max) const {
  const nlohmann::json& value = required(key);
  if (!value.is_number()) fail(key, "expected a number");
  double number = value.get<double>();
  if (!std::isfinite(number) || number < min || number > max) {
    fail(key, std::to_string(number) + " is outside " + std::to_string(min) + " to " +
                  std::to_string(max));
  }
  return static_cast<float>(number);
}

bool JsonFields::boolean(std::string_view key) const {
  const nlohmann::json& value = required(key);
  if (!value.is_boolean()) fail(key, "expected true or false");
  return value.get<bool>();
}

std::string JsonFields::text(std::string_view key) const {
  const nlohmann::json& value = required(key);
  if (!value.is_string()) fail(key, "expected a string");
  return value.get<std::string>();
}

const nlohmann::json& JsonFields::array(std::string_view key) const {
  const nlohmann::json& value = required(key);
  if (!value.is_array()) fail(key, "expected a list");
  return value;
}

JsonFields JsonFields::object(std::string_view key) const {
  return JsonFields(file_, required(key), fieldName(key));
}

JsonFields JsonFields::element(std::string_view arrayKey, std::size_t index) const {
  // index must be below the array's size, as operator[] on a const array does not check it.
  return JsonFields(file_, array(arrayKey)[index],
                    fieldName(arrayKey) + "[" + std::to_string(index) + "]");
}

void JsonFields::onlyKeys(std::initializer_list<std::string_view> known) const {
  onlyKeys(std::vector<std::string_view>(known));
}

void JsonFields::onlyKeys(const std::vector<std::string_view>& known) const {
  for (const auto& [key, value] : object_.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) fail(key, "unknown field");
  }
}

nlohmann::json parseJson(std::string_view text, const std::string& file) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Turns the library's exception into DataError, so callers handle one type for bad syntax and
    // bad fields.
    throw DataError(file, "(syntax)", "byte " + std::to_string(e.byte) + ": not valid JSON");
  }
}

}  // namespace game::content
