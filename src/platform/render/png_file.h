#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A picture of RGBA bytes, rows from the top.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  glm::u8vec4 at(int x, int y) const;
};

// Writes the picture as PNG through a temporary file renamed into place, so a reader never
// sees half a picture. False (with a warning logged) when it can't be written.
bool writePng(const std::filesystem::path& path, const RgbaPicture& picture);
// Reads a PNG written by anyone; nullopt when the file is missing or not a PNG.
std::optional<RgbaPicture> readPng(const std::filesystem::path& path);

}  // namespace engine
