#pragma once

namespace sim {

// The engine's log on stderr: warnings and errors always, its information lines only when
// asked for (--verbose), since some components write one every physics step.
void showEngineLog(bool information);

}  // namespace sim
