#pragma once
// The phone's host activity: the packages installed beside the game and the share sheet.
// On the desktop nothing is installed and a share is only recorded; tests set and read
// both.
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Host {
  static std::vector<std::string> installedPackages();
  static void setInstalledPackages(std::vector<std::string> packages);
  static void shareText(const std::string& subject, const std::string& body);
  // What was shared, as (subject, body), in order.
  static std::vector<std::pair<std::string, std::string>> shared();
};

}  // namespace engine
