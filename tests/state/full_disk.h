#pragma once
// A disk that takes no more bytes, for this process and while the object lives: every
// write to a file fails with EFBIG, as on a full disk. Permissions could not stand in
// for it, since tests may run as root.
#include <signal.h>
#include <sys/resource.h>

namespace game::testing {

class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit none = previous_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
    previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending us
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
  sighandler_t previousSignal_ = SIG_DFL;
};

}  // namespace game::testing
