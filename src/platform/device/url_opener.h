#pragma once
#include <optional>
#include <string>

#include <sys/types.h>

#include "platform/device/application.h"

namespace engine {

// Starts `program url` as a child process (posix_spawnp, so the program is looked up on
// PATH), the URL one argv element that no shell ever parses. Only http and https links
// are handed over, and never one that could pass for an option. Returns the child's pid,
// or nothing when the link was refused or the spawn failed (both logged). The caller
// reaps the child.
std::optional<pid_t> spawnUrlHandler(const std::string& program, const std::string& url);

// An opener for Application::setUrlOpener that spawns the desktop's handler and reaps it
// in the background, so the game never waits for a browser.
Application::UrlOpener systemUrlOpener(std::string program = "xdg-open");

}  // namespace engine
