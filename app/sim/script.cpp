/*
 * Parses runner scripts into Commands. The text is cut into lines, each line into words, and the
 * first word picks the form that the rest must fit; key names, seconds and switches are converted
 * on the way. Parsing is all or nothing: the first bad line throws a ScriptError with its number,
 * and no partial list comes back. Nothing but the line count is carried from one line to the next.
 */
#include "script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace sim {
namespace {

using Kind = Command::Kind;

// The words of a line and where they end (a comment or the line's end); a word in double
// quotes may hold blanks and '#'.
struct Words {
  std::vector<std::string> words;
  // One past the last word, closing quote included; parseScript cuts the command's text here.
  std::size_t end = 0;
};

// A quote is special only at the start of a word: a"b is one plain word, while "a"b gives two, a
// and b. There are no escapes inside quotes.
Words words(const std::string& line, int number) {
  Words out;
  std::size_t i = 0;
  while (i < line.size() && line[i] != '#') {
    // '\r' counts as a blank because readScript keeps the bytes as they are, so CRLF line ends
    // leave one behind.
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::size_t end = 0;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) throw ScriptError(number, "a quote is not closed");
      out.words.push_back(line.substr(i + 1, close - i - 1));
      end = close + 1;
    } else {
      // The search gives npos when the word runs to the end of the line; min turns that into the
      // line's length.
      end = std::min(line.find_first_of(" \t\r#", i), line.size());
      out.words.push_back(line.substr(i, end - i));
    }
    out.end = end;
    i = end;
  }
  return out;
}

double secondsFrom(const std::string& word, int number) {
  std::size_t used = 0;
  double value = 0.0;
  try {
    value = std::stod(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stod stops at the first character it can't use, so 1.5s uses 3 of its 4 characters and is
  // refused. It also reads nan, which would pass both range comparisons, hence isfinite.
  if (used != word.size() || !std::isfinite(value) || value < 0.0 || value > 86400.0) {
    throw ScriptError(number, "'" + word + "' is not a number of seconds from 0 to 86400");
  }
  return value;
}

engine::Key keyFrom(const std::string& word, int number) {
  std::optional<engine::Key> key = keyNamed(word);
  if (!key) throw ScriptError(number, "'" + word + "' is not a key");
  return *key;
}

bool switchFrom(const std::string& word, const char* on, const char* off, int number) {
  if (word == on) return true;
  if (word == off) return false;
  throw ScriptError(number, "'" + word + "' is neither " + on + " nor " + off);
}

// The count includes the verb, so a form with one argument wants 2. Passing this check is what
// makes the indexing after it valid.
void wantWords(const std::vector<std::string>& w, std::size_t count, const char* form, int number) {
  if (w.size() != count) throw ScriptError(number, std::string("expected: ") + form);
}

Command expectCommand(const std::vector<std::string>& w, Command c) {
  if (w.size() < 2) throw ScriptError(c.line, "expected: expect text|active|scene ...");
  if (w[1] == "text") {
    wantWords(w, 4, "expect text PATH \"TEXT\"", c.line);
    c.kind = Kind::ExpectText;
    c.path = w[2];
    c.value = w[3];
  } else if (w[1] == "active") {
    wantWords(w, 3, "expect active PATH", c.line);
    c.kind = Kind::ExpectActive;
    c.path = w[2];
  } else if (w[1] == "scene") {
    wantWords(w, 3, "expect scene NAME", c.line);
    c.kind = Kind::ExpectScene;
    c.value = w[2];
  } else {
    throw ScriptError(c.line, "'" + w[1] + "' is not something to expect (text, active, scene)");
  }
  return c;
}

// Needs at least one word, which parseScript ensures by skipping empty lines. The Command comes in
// with its line and text set; fields the verb doesn't use keep their defaults.
Command command(const std::vector<std::string>& w, Command c) {
  const std::string& verb = w[0];
  // Tested before plain wait, which would otherwise claim the line and refuse its four words.
  if (verb == "wait" && w.size() > 1 && w[1] == "for") {
    wantWords(w, 4, "wait for PATH SECONDS", c.line);
    c.kind = Kind::WaitFor;
    c.path = w[2];
    c.seconds = secondsFrom(w[3], c.line);
  } else if (verb == "wait") {
    wantWords(w, 2, "wait SECONDS", c.line);
    c.kind = Kind::Wait;
    c.seconds = secondsFrom(w[1], c.line);
  } else if (verb == "tap") {
    wantWords(w, 2, "tap PATH", c.line);
    c.kind = Kind::Tap;
    c.path = w[1];
  } else if (verb == "key") {
    wantWords(w, 3, "key KEY down|up", c.line);
    c.kind = Kind::Key;
    c.key = keyFrom(w[1], c.line);
    c.on = switchFrom(w[2], "down", "up", c.line);
  } else if (verb == "hold") {
    wantWords(w, 3, "hold KEY SECONDS", c.line);
    c.kind = Kind::Hold;
    c.key = keyFrom(w[1], c.line);
    c.seconds = secondsFrom(w[2], c.line);
  } else if (verb == "widgets" || verb == "quit") {
    wantWords(w, 1, verb.c_str(), c.line);
    c.kind = verb == "quit" ? Kind::Quit : Kind::Widgets;
  } else if (verb == "expect") {
    return expectCommand(w, std::move(c));
  } else if (verb == "screenshot") {
    wantWords(w, 2, "screenshot NAME", c.line);
    c.kind = Kind::Screenshot;
    c.path = w[1];
  } else if (verb == "autopilot") {
    wantWords(w, 2, "autopilot on|off", c.line);
    c.kind = Kind::Autopilot;
    c.on = switchFrom(w[1], "on", "off", c.line);
  } else {
    throw ScriptError(c.line, "'" + verb + "' is not a command");
  }
  return c;
}

}  // namespace

// Case matters: "up" is no key. The table is tried first, then single capitals and digits, then F1
// to F12.
std::optional<engine::Key> keyNamed(const std::string& name) {
  using engine::Key;
  static const std::array<std::pair<const char*, Key>, 19> kNamed{{
      {"Up", Key::UpArrow},
      {"Down", Key::DownArrow},
      {"Left", Key::LeftArrow},
      {"Right", Key::RightArrow},
      {"Space", Key::Space},
      {"Escape", Key::Escape},
      {"Return", Key::Return},
      {"Backspace", Key::Backspace},
      {"Tab", Key::Tab},
      {"LeftShift", Key::LeftShift},
      {"RightShift", Key::RightShift},
      {"LeftControl", Key::LeftControl},
      {"RightControl", Key::RightControl},
      {"LeftAlt", Key::LeftAlt},
      {"RightAlt", Key::RightAlt},
      {"UpArrow", Key::UpArrow},
      {"DownArrow", Key::DownArrow},
      {"LeftArrow", Key::LeftArrow},
      {"RightArrow", Key::RightArrow},
  }};
  for (const auto& [named, key] : kNamed) {
    if (name == named) return key;
  }
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    // Relies on the letter keys lying in a row in the enum, so "C" is Key::A + 2. The digit and
    // function keys are counted the same way.
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
  }
  if (name.size() >= 2 && name[0] == 'F') {
    const std::string digits = name.substr(1);
    // With one or two digits, and nothing else, stoi can neither fail nor overflow. F12 gives F1 +
    // 11, F05 is taken as F5, and F0 and F13 end as nullopt.
    if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2) {
      const int n = std::stoi(digits);
      if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
    }
  }
  return std::nullopt;
}

std::vector<Command> parseScript(const std::string& text) {
  std::vector<Command> commands;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before empty and comment lines are skipped, so errors name the line as an editor
    // shows it.
    ++number;
    Words w = words(line, number);
    if (w.words.empty()) continue;
    Command c;
    c.line = number;
    const std::size_t start = line.find_first_not_of(" \t");
    // Drops the indent and any trailing comment: for "  tap A  # x" start is 2 and w.end is 7,
    // leaving "tap A".
    c.text = line.substr(start, w.end - start);
    commands.push_back(command(w.words, std::move(c)));
  }
  return commands;
}

std::vector<Command> readScript(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return parseScript(text.str());
}

}  // namespace sim
