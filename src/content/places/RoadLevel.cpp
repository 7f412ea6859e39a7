/*
 * Works out a single grid of road heights, matching the terrain's samples, and reads it back with
 * interpolation. Construction fills the grid from the natural land, blurs it, cuts it to the
 * permitted grade and then lifts it near rivers. Raising comes last so that no later step can pull
 * a road back below bridge height. Cutting and ramping share one two-pass sweep, used with min to
 * lower and with max to raise.
 */
#include "content/places/RoadLevel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/places/Terrain.h"

namespace game::content {
namespace {

constexpr int kN = Terrain::kSamples;
constexpr float kSpacing = Terrain::kSpacing;
constexpr int kBlur = 4;  // samples either side averaged, twice over

glm::vec2 positionOf(int i, int j) {
  return {static_cast<float>(i) * kSpacing - Terrain::kHalfSize,
          static_cast<float>(j) * kSpacing - Terrain::kHalfSize};
}

// One pass of a box blur along rows (step 1) or columns (step kN).
void blur(std::vector<float>& field, bool rows) {
  // A separate buffer, so each average reads only values from before this pass.
  std::vector<float> out(field.size());
  for (int line = 0; line < kN; ++line) {
    for (int k = 0; k < kN; ++k) {
      float sum = 0.0f;
      int count = 0;
      // The window shrinks at the map's edge: sample 0 averages 5 values instead of 9, with no
      // padding to drag the height.
      for (int m = std::max(0, k - kBlur); m <= std::min(kN - 1, k + kBlur); ++m) {
        sum += field[static_cast<std::size_t>(rows ? line * kN + m : m * kN + line)];
        ++count;
      }
      out[static_cast<std::size_t>(rows ? line * kN + k : k * kN + line)] =
          sum / static_cast<float>(count);
    }
  }
  field.swap(out);
}

// The neighbours a chamfer pass looks back at, with their distances.
struct Step {
  int di, dj;
  float distance;
};
constexpr float kDiagonal = 1.41421356f * kSpacing;
// These neighbours have already been visited when i and j count up, so one sweep carries a limit
// right across the map; the backward set mirrors them.
constexpr Step kForward[] = {
    {-1, 0, kSpacing}, {0, -1, kSpacing}, {-1, -1, kDiagonal}, {1, -1, kDiagonal}};
constexpr Step kBackward[] = {
    {1, 0, kSpacing}, {0, 1, kSpacing}, {1, 1, kDiagonal}, {-1, 1, kDiagonal}};

// Two chamfer passes: every cell ends at most kMaxGrade per metre above (combine = min)
// or below (combine = max, with a negative grade) its neighbours.
template <class Combine>
void envelope(std::vector<float>& field, float grade, Combine combine) {
  auto at = [&](int i, int j) -> float& { return field[static_cast<std::size_t>(j * kN + i)]; };
  auto pass = [&](const Step(&steps)[4], int from, int to, int by) {
    for (int j = from; j != to; j += by) {
      for (int i = from; i != to; i += by) {
        for (const Step& s : steps) {
          const int ni = i + s.di;
          const int nj = j + s.dj;
          if (ni < 0 || nj < 0 || ni >= kN || nj >= kN) continue;
          // With samples 2 m apart and a grade of 0.11, a cell at 5 beside one at 3 would be cut
          // to 3.22.
          at(i, j) = combine(at(i, j), at(ni, nj) + grade * s.distance);
        }
      }
    }
  };
  pass(kForward, 0, kN, 1);
  // The end is exclusive, so it takes -1 to include row and column 0.
  pass(kBackward, kN - 1, -1, -1);
}

}  // namespace

RoadLevel::RoadLevel(const Place& place, const std::vector<RiverCourse>& rivers)
    : heights_(static_cast<std::size_t>(kN) * kN) {
  for (int j = 0; j < kN; ++j) {
    for (int i = 0; i < kN; ++i) cell(i, j) = Terrain::natural(place, positionOf(i, j));
  }
  smooth();
  cutToGrade();
  raiseToDecks(rivers);
}

float& RoadLevel::cell(int i, int j) { return heights_[static_cast<std::size_t>(j * kN + i)]; }
float RoadLevel::cell(int i, int j) const { return heights_[static_cast<std::size_t>(j * kN + i)]; }

void RoadLevel::smooth() {
  for (int round = 0; round < 2; ++round) {
    blur(heights_, true);
    blur(heights_, false);
  }
}

void RoadLevel::cutToGrade() {
  // Min only lowers: hills are shaved down towards the low ground, and valleys are never filled.
  envelope(heights_, kMaxGrade, [](float a, float b) { return std::min(a, b); });
}

void RoadLevel::raiseToDecks(const std::vector<RiverCourse>& rivers) {
  // Starts far below any land, so a cell no ramp reaches can't win the final max.
  std::vector<float> decks(heights_.size(), -std::numeric_limits<float>::max());
  for (int j = 0; j < kN; ++j) {
    for (int i = 0; i < kN; ++i) {
      for (const RiverCourse& river : rivers) {
        // The level stretch goes past the banks: for a 10 m river it spans 23 m either side of the
        // middle line before the ramps begin.
        if (river.distanceTo(positionOf(i, j)) < river.reach() + 8.0f) {
          float& deck = decks[static_cast<std::size_t>(j * kN + i)];
          deck = std::max(deck, river.surface + kDeckAboveWater);
        }
      }
    }
  }
  envelope(decks, -kMaxGrade, [](float a, float b) { return std::max(a, b); });
  // Both fields keep to the grade, so the higher of the two does as well.
  for (std::size_t k = 0; k < heights_.size(); ++k) heights_[k] = std::max(heights_[k], decks[k]);
}

float RoadLevel::at(glm::vec2 p) const {
  const float u = glm::clamp((p.x + Terrain::kHalfSize) / kSpacing, 0.0f, kN - 1.0f);
  const float v = glm::clamp((p.y + Terrain::kHalfSize) / kSpacing, 0.0f, kN - 1.0f);
  // Stops one short of the last sample so that i + 1 exists; at the far edge the fraction becomes
  // 1 instead. Points off the map take the edge's height.
  const int i = std::min(static_cast<int>(u), kN - 2);
  const int j = std::min(static_cast<int>(v), kN - 2);
  const float fx = u - static_cast<float>(i);
  const float fz = v - static_cast<float>(j);
  return glm::mix(glm::mix(cell(i, j), cell(i + 1, j), fx),
                  glm::mix(cell(i, j + 1), cell(i + 1, j + 1), fx), fz);
}

}  // namespace game::content
