#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/subsystem.h"

namespace engine {

// The build's settings (store address, package id, social links, ad unit ids, probe
// address, thresholds, version). Defaults are compiled in from data/settings.json; a
// settings.json in the data directory may override them key by key. Nested objects are
// addressed with dotted keys: "store.packageId". Loaded on first use.
class Settings final : public Subsystem {
 public:
  using Value = std::variant<std::string, int>;

  // Throw std::invalid_argument for an unknown key or a value of the other kind.
  static const std::string& getString(std::string_view key);
  static int getInt(std::string_view key);
  static bool has(std::string_view key);
  static std::vector<std::string> keys();

 private:
  using Table = std::map<std::string, Value, std::less<>>;
  static Settings& self();
  static const Value& lookup(std::string_view key);
  void load();
  void applyOverride(const std::filesystem::path& file);

  bool loaded_ = false;
  Table values_;
};

}  // namespace engine
