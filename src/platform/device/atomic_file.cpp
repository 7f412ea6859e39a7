#include "platform/device/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void fail(int error, const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Closes on scope exit unless released; the error of an explicit close is reported.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }

  int get() const { return fd_; }

  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

std::filesystem::path folderOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// A new file next to `path`, created exclusively so two writers never share one.
std::pair<std::filesystem::path, int> createTemporary(const std::filesystem::path& path) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp%08x%08x", entropy(), entropy());
    std::filesystem::path temporary = folderOf(path) / ("." + path.filename().string() + suffix);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      return {temporary, fd};
    }
    if (errno != EEXIST) {
      fail(errno, "cannot create a temporary file for", path);
    }
  }
  fail(EEXIST, "cannot create a temporary file for", path);
}

int writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return 0;
}

// Writes, flushes and closes the temporary file; the errno of the first failure, or 0.
int fill(FileDescriptor& file, std::span<const std::uint8_t> bytes) {
  if (const int error = writeAll(file.get(), bytes); error != 0) {
    return error;
  }
  if (::fsync(file.get()) != 0) {
    return errno;
  }
  if (file.close() != 0) {
    return errno;
  }
  return 0;
}

void syncFolder(const std::filesystem::path& path) {
  FileDescriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0 || ::fsync(folder.get()) != 0) {
    fail(errno, "cannot flush the folder of", path);
  }
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  auto [temporary, fd] = createTemporary(path);
  FileDescriptor file(fd);
  int error = fill(file, bytes);
  const char* step = "cannot write";
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    step = "cannot replace";
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    fail(error, step, path);
  }
  // Without this the rename itself may not survive a power loss.
  syncFolder(path);
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT) {
      return std::nullopt;
    }
    fail(errno, "cannot open", path);
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    fail(errno, "cannot read", path);
  }
  if (!S_ISREG(status.st_mode)) {
    fail(EISDIR, "not a regular file:", path);
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::uint8_t buffer[16384];
  while (true) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      fail(errno, "cannot read", path);
    }
    if (got == 0) {
      return bytes;
    }
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
}

}  // namespace engine
