/*
 * Looks a compiled-in file up by exact name, scanning the list in order; an unknown name throws.
 */
#include "platform/device/embedded_files.h"

#include <stdexcept>
#include <string>

namespace engine {

std::string_view embeddedFile(std::string_view name) {
  for (const EmbeddedFile& file : embeddedFiles()) {
    if (file.name == name) return file.text;
  }
  throw std::out_of_range("no embedded data file '" + std::string(name) + "'");
}

}  // namespace engine
