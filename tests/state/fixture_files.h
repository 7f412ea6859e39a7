/*
 * Finds the NRBF fixtures below the source folder that the build passes in as MW_SOURCE_DIR, and
 * loads them as raw bytes or as text.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testing {

inline std::string fixturePath(const std::string& name) {
  return std::string(MW_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name;
}

inline std::vector<std::uint8_t> fixtureBytes(const std::string& name) {
  // Binary mode keeps the bytes exactly as stored, with no newline translation on any platform.
  std::ifstream in(fixturePath(name), std::ios::binary);
  if (!in) {
    throw std::runtime_error("missing fixture " + name);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The .json beside a fixture, without its final newline.
inline std::string fixtureJson(const std::string& name) {
  std::ifstream in(fixturePath(name));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The test for empty comes first because back() on an empty string is undefined.
  while (!text.empty() && text.back() == '\n') {
    text.pop_back();
  }
  return text;
}

}  // namespace game::testing
