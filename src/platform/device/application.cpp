/*
 * Holds the application-wide state in the engine's one Application subsystem, which the static
 * methods reach through self(), so the state belongs to that engine and not to the process.
 * Platform and reachability are plain values that the setters store, and quit() only raises a
 * flag. The data path is settled on first need, from the environment unless one was set.
 */
#include "platform/device/application.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/device/settings.h"

namespace engine {

Application& Application::self() { return Engine::require().system<Application>(); }

std::filesystem::path defaultDataPath(const char* xdgDataHome, const char* home) {
  // Relative values of XDG_DATA_HOME are to be ignored, by the base directory rules.
  if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / "mudwhisker";
  }
  // An empty HOME counts as unset; otherwise the result would be relative to the working
  // directory.
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "mudwhisker";
  throw std::runtime_error(
      "no data directory: neither XDG_DATA_HOME nor HOME is set (use --data-dir)");
}

std::filesystem::path Application::dataPath() {
  Application& app = self();
  // A path set beforehand skips the environment, so it doesn't matter then whether HOME is set.
  if (!app.dataPath_) {
    app.dataPath_ = defaultDataPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  }
  // Runs on every call, so a directory deleted meanwhile is made again; one that already exists is
  // no error.
  std::error_code error;
  std::filesystem::create_directories(*app.dataPath_, error);
  if (error) {
    throw std::runtime_error("cannot make the data directory " + app.dataPath_->string() + ": " +
                             error.message());
  }
  return *app.dataPath_;
}

void Application::setDataPath(std::filesystem::path path) { self().dataPath_ = std::move(path); }

std::string Application::version() { return Settings::getString("version"); }

void Application::openURL(std::string url) {
  Application& app = self();
  // Recorded before the opener runs, so a link that fails to open is in the list too.
  app.openedUrls_.push_back(url);
  if (!app.opener_) return;
  try {
    app.opener_(url);
  } catch (const std::exception& e) {
    Debug::logError("Can't open '" + url + "': " + e.what());
  }
}

const std::vector<std::string>& Application::openedUrls() { return self().openedUrls_; }

void Application::setUrlOpener(UrlOpener opener) { self().opener_ = std::move(opener); }

void Application::quit() { self().quitRequested_ = true; }

bool Application::isQuitRequested() { return self().quitRequested_; }

RuntimePlatform Application::platform() { return self().platform_; }

void Application::setPlatform(RuntimePlatform platform) { self().platform_ = platform; }

Reachability Application::internetReachability() { return self().reachability_; }

void Application::setInternetReachability(Reachability reachability) {
  self().reachability_ = reachability;
}

}  // namespace engine
