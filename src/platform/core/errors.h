#pragma once
// The two kinds of failure the code base knows.
//
// A programmer's mistake (a layer out of range, a missing required reference, a call in
// the wrong order) throws a UsageError naming the type, the method and, where there is
// one, the object's path: it is a bug to fix, and the engine's callback guard logs it.
//
// Bad data from outside (files, settings, the network, what the player typed) is never a
// crash and never silent: refuseData logs one warning saying what was refused and why,
// and the caller goes on with its fallback.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct UsageError : std::logic_error {
  using std::logic_error::logic_error;
};

// Throws "<Type>.<method> on '<path>': <what>" (without the path part when where is null).
[[noreturn]] void throwUsage(std::string_view type, std::string_view method,
                             const GameObject* where, std::string_view what);

// Logs "<source>: <what>; <fallback>" as a warning, e.g.
// refuseData("settings.json", "field 'latency' is not a number", "using 6").
void refuseData(std::string_view source, std::string_view what, std::string_view fallback);

}  // namespace engine
