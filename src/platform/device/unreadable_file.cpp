#include "platform/device/unreadable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/core/debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Enough for every copy a player could gather; past it something else is wrong.
constexpr int kMaxKeptCopies = 1000;

fs::path keptName(const fs::path& path, int index) {
  fs::path kept = path;
  kept += ".unreadable";
  if (index > 0) {
    kept += ".";
    kept += std::to_string(index);
  }
  return kept;
}

// A rename that fails with EEXIST rather than replace what is at `to`.
int renameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that flag: a hard link refuses to replace as well.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

// The name the file now has, or the reason it could not be moved.
std::pair<fs::path, std::error_code> moveAside(const fs::path& path) {
  int error = EEXIST;
  for (int index = 0; index < kMaxKeptCopies && error == EEXIST; ++index) {
    const fs::path kept = keptName(path, index);
    error = renameWithoutReplacing(path, kept);
    if (error == 0) return {kept, {}};
  }
  return {{}, std::error_code(error, std::generic_category())};
}

}  // namespace

bool keepUnreadableFile(const fs::path& path, std::string_view reason) {
  const auto [kept, error] = moveAside(path);
  std::string outcome =
      error ? "could not move it aside (" + error.message() + ")" : "kept it as " + kept.string();
  Debug::logWarning(path.string() + " is unreadable (" + std::string(reason) + "); " + outcome +
                    " and starting from the defaults");
  return !error;
}

}  // namespace engine
