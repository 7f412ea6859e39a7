#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "content/places/Places.h"
#include "content/places/Rivers.h"

namespace game::content {

// The height every road of a place is laid at, one field for the whole map so roads that
// meet or run side by side agree: the land smoothed, cut down wherever it would climb
// more steeply than a road may, and raised near the rivers to bridge height with ramps
// no steeper.
class RoadLevel {
 public:
  static constexpr float kMaxGrade = 0.11f;  // rise per metre, in any direction
  static constexpr float kDeckAboveWater = 1.4f;

  RoadLevel(const Place& place, const std::vector<RiverCourse>& rivers);

  float at(glm::vec2 p) const;

 private:
  float& cell(int i, int j);
  float cell(int i, int j) const;
  void smooth();
  void cutToGrade();
  void raiseToDecks(const std::vector<RiverCourse>& rivers);

  std::vector<float> heights_;
};

}  // namespace game::content
