#pragma once
// The plain values the ad network's calls take and give.
#include <string>

namespace engine::ads {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
  int width;
  int height;

  static AdSize banner() { return {320, 50}; }
  static AdSize mediumRectangle() { return {300, 250}; }
  // The full width of the screen, 50 high.
  static AdSize smartBanner() { return {kFullWidth, 50}; }

  static constexpr int kFullWidth = -1;
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

// Every load takes a fresh one; the game sends no keywords, test devices or extras.
struct AdRequest {};

// One mediation adapter as initialisation reports it.
struct AdapterStatus {
  std::string name;
  bool ready;
};

}  // namespace engine::ads
