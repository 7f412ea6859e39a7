#include "platform/device/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

class FileErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "engine.file"; }
  std::string message(int code) const override {
    return code == static_cast<int>(FileError::NotRegularFile) ? "not a regular file"
                                                               : "unknown file error";
  }
};

[[noreturn]] void fail(std::error_code error, const std::string& what) {
  throw std::system_error(error, what);
}

[[noreturn]] void fail(int error, const std::string& what) {
  fail(std::error_code(error, std::generic_category()), what);
}

// A folder is called one; anything else that is not a plain file has no errno of its own.
[[noreturn]] void refuseKind(mode_t mode, const std::string& what) {
  if (S_ISDIR(mode)) fail(EISDIR, what);
  fail(FileError::NotRegularFile, what);
}

// Closes on scope exit.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }

 private:
  int fd_;
};

fs::path folderOf(const fs::path& path) {
  const fs::path parent = path.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

// The path as the caller gave it, with the file it leads to when a link was followed.
std::string subject(const fs::path& path, const fs::path& target) {
  return path == target ? path.string() : path.string() + " (" + target.string() + ")";
}

// As the kernel does: a chain this long is taken for a loop.
constexpr int kMaxLinks = 40;

// The file `path` names at the end of its chain of symbolic links; it need not exist yet.
fs::path followLinks(const fs::path& path) {
  fs::path current = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::error_code error;
    const fs::path next = fs::read_symlink(current, error);
    if (error) fail(error, "cannot follow the link " + current.string());
    current = next.is_absolute() ? next : folderOf(current) / next;
  }
  fail(ELOOP, "cannot follow the links of " + path.string());
}

// The status of the file about to be replaced, nullopt when there is none yet. Anything
// else than a regular file is refused: a rename over a FIFO or a device destroys it.
std::optional<struct stat> existingFile(const fs::path& target, const std::string& name) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    fail(errno, "cannot write " + name);
  }
  if (!S_ISREG(status.st_mode)) refuseKind(status.st_mode, "cannot write " + name);
  return status;
}

// Every temporary file of a target is ".<name>.tmp" and this many hex digits.
constexpr std::size_t kRandomDigits = 16;

std::string temporaryPrefix(const fs::path& target) {
  std::string prefix = ".";
  prefix += target.filename().string();
  prefix += ".tmp";
  return prefix;
}

bool isTemporaryOf(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kRandomDigits || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + prefix.size(), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Whether the name still leads to the open file.
bool stillNamed(int fd, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A temporary file nobody holds was left by a writer that died before its rename (a kill,
// a crash, a power loss). One still held is another writer's, at work right now.
void removeIfAbandoned(const fs::path& path) {
  FileDescriptor file(
      ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return;
  if (stillNamed(file.get(), path)) ::unlink(path.c_str());
}

// Tidying is best effort: a leftover that cannot be removed harms nothing but space.
void removeAbandonedTemporaries(const fs::path& target) {
  const std::string prefix = temporaryPrefix(target);
  std::error_code error;
  for (fs::directory_iterator entry(folderOf(target), error), end; !error && entry != end;
       entry.increment(error)) {
    if (isTemporaryOf(entry->path().filename().string(), prefix)) removeIfAbandoned(entry->path());
  }
}

// A new file next to `target`, created exclusively so two writers never share one, and
// locked until it has its final name: the lock tells other writers it is not abandoned.
// On a file system without locks nothing is ever taken for abandoned.
std::pair<fs::path, int> createTemporary(const fs::path& target, const std::string& name) {
  std::random_device entropy;
  const fs::path folder = folderOf(target);
  const std::string prefix = temporaryPrefix(target);
  for (int attempt = 0; attempt < 16; ++attempt) {
    char digits[kRandomDigits + 1];
    std::snprintf(digits, sizeof digits, "%08x%08x", entropy(), entropy());
    const fs::path temporary = folder / (prefix + digits);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno != EEXIST) fail(errno, "cannot create a temporary file for " + name);
      continue;
    }
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // Another writer that opened it before the lock may have taken it for abandoned.
    if (stillNamed(fd, temporary)) return {temporary, fd};
    ::close(fd);
  }
  fail(EEXIST, "cannot create a temporary file for " + name);
}

// A save the player made private stays private. Root may give the file back to its
// owner; for anyone else who may not, the new file is the writer's own.
int keepAccessOf(int fd, const struct stat& old) {
  const bool otherOwner = old.st_uid != ::geteuid() || old.st_gid != ::getegid();
  if (otherOwner && ::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) return errno;
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

int writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return 0;
}

// Gives the temporary file the old file's access, writes and flushes it; the errno of the
// first failure, or 0. The flush reports every write error, so the close that follows the
// rename (and keeps the lock until then) has none left to tell.
int fill(int fd, std::span<const std::uint8_t> bytes, const std::optional<struct stat>& old) {
  if (old) {
    if (const int error = keepAccessOf(fd, *old); error != 0) return error;
  }
  if (const int error = writeAll(fd, bytes); error != 0) return error;
  return ::fsync(fd) == 0 ? 0 : errno;
}

void syncFolder(const fs::path& target, const std::string& name) {
  FileDescriptor folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0 || ::fsync(folder.get()) != 0) {
    fail(errno, "cannot flush the folder of " + name);
  }
}

}  // namespace

const std::error_category& fileErrorCategory() {
  static const FileErrorCategory category;
  return category;
}

std::error_code make_error_code(FileError error) {
  return {static_cast<int>(error), fileErrorCategory()};
}

void writeFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const fs::path target = followLinks(path);
  const std::string name = subject(path, target);
  const std::optional<struct stat> old = existingFile(target, name);
  removeAbandonedTemporaries(target);
  auto [temporary, fd] = createTemporary(target, name);
  FileDescriptor file(fd);
  int error = fill(fd, bytes, old);
  const char* step = "cannot write ";
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
    step = "cannot replace ";
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    fail(error, step + name);
  }
  // Without this the rename itself may not survive a power loss.
  syncFolder(target, name);
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const fs::path& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer forever; what is not a regular
  // file is refused right after.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    fail(errno, "cannot open " + path.string());
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) fail(errno, "cannot read " + path.string());
  if (!S_ISREG(status.st_mode)) refuseKind(status.st_mode, "cannot read " + path.string());
  if (::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK) != 0) {
    fail(errno, "cannot read " + path.string());
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::uint8_t buffer[16384];
  while (true) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno, "cannot read " + path.string());
    }
    if (got == 0) return bytes;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
}

}  // namespace engine
