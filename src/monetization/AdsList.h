#pragma once
#include <string>

namespace game {

// One promoted game of the catalogue.
struct AdsList {
  std::string Name;
  std::string Icon;           // sprite id of the square icon
  std::string RectangleIcon;  // sprite id of the wide picture; empty when the game has none
  std::string BundleId;       // the game's store package id
  std::string PunchLine;
  std::string Rating;

  bool operator==(const AdsList&) const = default;
};

}  // namespace game
