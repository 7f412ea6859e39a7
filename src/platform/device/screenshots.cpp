/*
 * Records capture requests and passes each to a hook, if one is set. The recorded list also serves
 * unusedName(), which checks a name against it and against the disk, so a picture asked for but
 * not yet written counts as taken.
 */
#include "platform/device/screenshots.h"

#include <stdexcept>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/device/application.h"

namespace engine {

Screenshots& Screenshots::self() { return Engine::require().system<Screenshots>(); }

std::filesystem::path Screenshots::capture(std::string_view fileName, int superSize) {
  std::filesystem::path name = std::filesystem::path(fileName).filename();
  // "shots/" leaves an empty name, while ".." survives filename() and would lead out of the data
  // directory.
  if (name.empty() || name == "." || name == "..") {
    throw std::invalid_argument("screenshot: '" + std::string(fileName) + "' names no file");
  }
  Screenshots& shots = self();
  Request request{Application::dataPath() / name, superSize < 1 ? 1 : superSize};
  // Recorded before the hook runs, so the request stays listed even when the hook throws.
  shots.requests_.push_back(request);
  if (shots.hook_) {
    try {
      shots.hook_(request);
    } catch (const std::exception& e) {
      Debug::logError("Screenshot " + request.path.string() + " failed: " + e.what());
    }
  }
  return request.path;
}

std::string Screenshots::unusedName(std::string_view fileName) {
  const std::filesystem::path wanted = std::filesystem::path(fileName).filename();
  const std::filesystem::path folder = Application::dataPath();
  auto taken = [&](const std::filesystem::path& name) {
    const std::filesystem::path path = folder / name;
    for (const Request& request : self().requests_) {
      if (request.path == path) return true;
    }
    std::error_code unreadable;
    return std::filesystem::exists(path, unreadable);
  };
  std::filesystem::path name = wanted;
  for (int n = 2; taken(name); ++n) {
    // Built from the wanted name each time: shot.png is followed by shot-2.png, then shot-3.png,
    // not shot-2-3.png. Nothing is reserved until capture() is called with the result.
    name = wanted.stem().string() + "-" + std::to_string(n) + wanted.extension().string();
  }
  return name.string();
}

const std::vector<Screenshots::Request>& Screenshots::requests() { return self().requests_; }

void Screenshots::setCaptureHook(CaptureHook hook) { self().hook_ = std::move(hook); }

}  // namespace engine
