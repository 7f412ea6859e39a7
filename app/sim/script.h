#pragma once
// Scripts of the runner: one command a line, times in seconds, '#' starts a comment.
//   wait 1.5                   frames for 1.5 s of the runner's clock, so a paused game
//                              (time scale 0.001, or 1e-10 on the revive offer) does not
//                              stretch the wait
//   wait for PATH 300          frames until the object at PATH is active, at most 300 s
//   tap Canvas/Hud/PauseButton the button at that path, as a finger taps it
//   key Up down | key Up up    the engine's keys, named as on the desktop keyboard
//   hold Up 2.0                down, wait, up
//   widgets                    every active widget: path, kind, text
//   expect text PATH "TEXT"    shown on an active object; or: expect active PATH,
//                              expect scene NAME
//   screenshot NAME            the widget list, into the data directory
//   autopilot on | autopilot off
//   quit
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/key.h"

namespace sim {

struct Command {
  enum class Kind {
    Wait,
    WaitFor,
    Tap,
    Key,
    Hold,
    Widgets,
    ExpectText,
    ExpectActive,
    ExpectScene,
    Screenshot,
    Autopilot,
    Quit
  };
  Kind kind = Kind::Quit;
  int line = 0;
  std::string text;   // the source line, for the story
  std::string path;   // tap, wait for, expect: the object's path; screenshot: the file name
  std::string value;  // expect text: the text; expect scene: the scene's name
  double seconds = 0.0;
  engine::Key key = engine::Key::Count;
  bool on = false;  // key: down; autopilot: on
};

// A script line that is not a command: where and why.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& why)
      : std::runtime_error("line " + std::to_string(line) + ": " + why) {}
};

std::vector<Command> parseScript(const std::string& text);
// Throws std::runtime_error when the file can't be read, ScriptError for a bad line.
std::vector<Command> readScript(const std::filesystem::path& file);

// The key of a desktop key name ("Up", "Space", "A", "F1", "Escape"), if there is one.
std::optional<engine::Key> keyNamed(const std::string& name);

}  // namespace sim
