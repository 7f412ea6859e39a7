#pragma once
// A display for the tests that draw: the one the run has (xvfb-run sets DISPLAY), or an
// Xvfb of the test's own, started once on a free display number and stopped at exit.
// Drawing goes through Mesa's software renderer, as on a machine without a GPU.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace render_test {

class GlDisplay {
 public:
  // Empty when there is a display; otherwise why there is none.
  static const std::string& missing() {
    static GlDisplay display;
    return display.missing_;
  }

  ~GlDisplay() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  GlDisplay() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      missing_ = "no pipe for Xvfb";
      return;
    }
    // Xvfb writes the display number it took to the descriptor and keeps running.
    const std::string fd = std::to_string(pipeFds[1]);
    const char* argv[] = {"Xvfb",       "-displayfd", fd.c_str(), "-screen", "0",
                          "640x480x24", "-nolisten",  "tcp",      nullptr};
    server_ = fork();
    if (server_ == 0) {
      // The server goes with the test, however the test ends.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(pipeFds[0]);
      execvp("Xvfb", const_cast<char**>(argv));
      _exit(127);
    }
    if (server_ < 0) missing_ = "cannot start Xvfb";
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (server_ > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (server_ > 0 && number.empty()) missing_ = "Xvfb is not installed or did not start";
    if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
  }

  pid_t server_ = 0;
  std::string missing_;
};

}  // namespace render_test
