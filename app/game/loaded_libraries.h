#pragma once
// Keeps the system libraries loaded until the process ends.

namespace desktop {

// Every shared library loaded so far stays in memory until the process ends. The GL driver
// that the window's context brought in would otherwise be unloaded with it at shutdown;
// the leak checker, which runs after that, then neither sees the driver's own references
// to what it allocated nor can name it in a report, so the driver's bookkeeping would read
// as leaks of nobody's. Held, it is scanned and named like any library (and the
// suppressions beside the window test can leave out the system's libraries by name).
void keepLoadedLibraries();

}  // namespace desktop
