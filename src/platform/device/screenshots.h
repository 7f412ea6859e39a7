#pragma once
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/subsystem.h"

namespace engine {

// Screen captures. A request is recorded; the desktop build installs a hook that renders
// and writes the picture.
class Screenshots final : public Subsystem {
 public:
  struct Request {
    std::filesystem::path path;  // always inside the data directory
    int superSize = 1;           // resolution multiplier
  };
  using CaptureHook = std::function<void(const Request&)>;

  // Only the file name of `fileName` is kept and placed in the data directory, so a name
  // with folders in it can't write elsewhere. Returns the path of the picture.
  static std::filesystem::path capture(std::string_view fileName, int superSize = 1);
  // `fileName` when no picture by that name is in the data directory or asked for already;
  // otherwise that name with "-2", "-3", ... before its extension. Pictures named by the
  // second they were taken in so never replace one another.
  static std::string unusedName(std::string_view fileName);
  static const std::vector<Request>& requests();
  static void setCaptureHook(CaptureHook hook);

 private:
  static Screenshots& self();

  std::vector<Request> requests_;
  CaptureHook hook_;
};

}  // namespace engine
