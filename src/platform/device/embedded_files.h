#pragma once
// The files of data/ compiled into the program: the defaults the game starts from.
#include <string_view>
#include <vector>

namespace engine {

struct EmbeddedFile {
  std::string_view name;  // file name within data/, e.g. "settings.json"
  std::string_view text;
};

const std::vector<EmbeddedFile>& embeddedFiles();
// The text of data/<name>; throws std::out_of_range naming the file when absent.
std::string_view embeddedFile(std::string_view name);

}  // namespace engine
