/*
 * Hands web links to an external program run as a child process. spawnUrlHandler checks the
 * scheme, starts the program and returns its pid; systemUrlOpener wraps that in a callable which
 * leaves the reaping to a detached thread.
 */
#include "platform/device/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "platform/core/debug.h"

extern char** environ;

namespace engine {
namespace {

bool startsWithNoCase(const std::string& text, const char* prefix) {
  std::size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

bool isWebLink(const std::string& url) {
  return startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
}

}  // namespace

std::optional<pid_t> spawnUrlHandler(const std::string& program, const std::string& url) {
  // The scheme check also rules out a leading '-' and local files or other handlers.
  if (!isWebLink(url)) {
    Debug::logWarning("Not opening '" + url + "': only http and https links are opened");
    return std::nullopt;
  }
  // argv needs mutable char pointers, hence these copies.
  std::string programArg = program;
  std::string urlArg = url;
  char* argv[] = {programArg.data(), urlArg.data(), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (error != 0) {
    Debug::logError("Can't start " + program + " for '" + url + "': " + std::strerror(error));
    return std::nullopt;
  }
  return pid;
}

Application::UrlOpener systemUrlOpener(std::string program) {
  return [program = std::move(program)](const std::string& url) {
    if (auto pid = spawnUrlHandler(program, url)) {
      // Without waitpid the ended child would remain a zombie.
      std::thread([child = *pid] { waitpid(child, nullptr, 0); }).detach();
    }
  };
}

}  // namespace engine
