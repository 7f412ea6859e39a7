#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/subsystem.h"

namespace engine {

// Key-value preferences of whole numbers, floats and strings, kept in prefs.json in the
// data directory. The file is read on first use; changes reach it with save(). A key
// holds one kind of value: reading it as another kind gives the default.
class Preferences final : public Subsystem {
 public:
  static int getInt(std::string_view key, int defaultValue = 0);
  static void setInt(std::string_view key, int value);
  static float getFloat(std::string_view key, float defaultValue = 0.0f);
  static void setFloat(std::string_view key, float value);
  static std::string getString(std::string_view key, std::string_view defaultValue = {});
  static void setString(std::string_view key, std::string value);
  static bool hasKey(std::string_view key);
  static void deleteKey(std::string_view key);
  static void deleteAll();
  // Writes every preference to the file, replacing it atomically. A failure is logged
  // and reported as false; the values stay in memory.
  static bool save();

 private:
  using Value = std::variant<int, float, std::string>;
  using Table = std::map<std::string, Value, std::less<>>;
  static Preferences& self();
  template <class T>
  static const T* find(std::string_view key);
  static void put(std::string_view key, Value value);
  void load();
  void setAside(const std::string& reason);

  bool loaded_ = false;
  std::filesystem::path file_;
  Table values_;
};

}  // namespace engine
