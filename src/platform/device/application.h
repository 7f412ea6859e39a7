#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/device/reachability.h"
#include "platform/device/runtime_platform.h"

namespace engine {

// The running application: its data directory, version, outward links, quitting, and
// what the platform reports about itself. One per engine run.
class Application final : public Subsystem {
 public:
  using UrlOpener = std::function<void(const std::string& url)>;

  // The persistent data directory, made on first use: the one set with setDataPath, else
  // defaultDataPath() of the environment. Throws std::runtime_error when it can't be made.
  static std::filesystem::path dataPath();
  static void setDataPath(std::filesystem::path path);

  static std::string version();  // the "version" setting

  // Records the link; with an opener installed (the desktop build's system handler) also
  // hands it over. Without one nothing opens, as on a device with no handler.
  static void openURL(std::string url);
  static const std::vector<std::string>& openedUrls();
  static void setUrlOpener(UrlOpener opener);

  // Asks the application to end; the apps read the flag after each frame.
  static void quit();
  static bool isQuitRequested();

  static RuntimePlatform platform();
  static void setPlatform(RuntimePlatform platform);
  static Reachability internetReachability();
  static void setInternetReachability(Reachability reachability);

 private:
  static Application& self();

  std::optional<std::filesystem::path> dataPath_;
  std::vector<std::string> openedUrls_;
  UrlOpener opener_;
  bool quitRequested_ = false;
  RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
  Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
};

// $XDG_DATA_HOME/mudwhisker when that is an absolute path, else $HOME/.local/share/mudwhisker.
// Either argument may be null; throws std::runtime_error when neither gives a place.
std::filesystem::path defaultDataPath(const char* xdgDataHome, const char* home);

}  // namespace engine
