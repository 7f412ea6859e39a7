#pragma once
// Typed, checked reads of JSON fields; every failure names the file and the field.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/DataError.h"

namespace game::content {

class JsonFields {
 public:
  JsonFields(std::string file, const nlohmann::json& object, std::string path = "");

  int integer(std::string_view key, int min = std::numeric_limits<int>::min(),
              int max = std::numeric_limits<int>::max()) const;
  float number(std::string_view key, float min = -std::numeric_limits<float>::max(),
               float max = std::numeric_limits<float>::max()) const;
  bool boolean(std::string_view key) const;
  std::string text(std::string_view key) const;
  const nlohmann::json& array(std::string_view key) const;
  JsonFields object(std::string_view key) const;
  JsonFields element(std::string_view arrayKey, std::size_t index) const;
  bool has(std::string_view key) const;
  // Refuses keys the schema does not know, so a misspelt field is not silently ignored.
  void onlyKeys(std::initializer_list<std::string_view> known) const;
  void onlyKeys(const std::vector<std::string_view>& known) const;

  [[noreturn]] void fail(std::string_view key, std::string reason) const;
  std::string fieldName(std::string_view key) const;
  const std::string& file() const { return file_; }

 private:
  const nlohmann::json& required(std::string_view key) const;

  std::string file_;
  const nlohmann::json& object_;
  std::string path_;
};

// Parses text as JSON, refusing it with the file name and position on a syntax error.
nlohmann::json parseJson(std::string_view text, const std::string& file);

}  // namespace game::content
