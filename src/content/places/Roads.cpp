#include "content/places/Roads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>

namespace game::content {
namespace {

constexpr float kStep = 3.0f;           // metres between a road's points
constexpr float kMaxFillet = 10.0f;     // how far before a corner its curve begins
constexpr float kFlatHalfWidth = 9.0f;  // ground levelled this far either side of the middle
constexpr float kShoulder = 12.0f;      // then blended back into the land over this
constexpr float kRibbonLift = 0.06f;

glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

// A stretch of route as the data gives it: the corners a road is laid through.
using Corners = std::vector<glm::vec2>;

// The stretches of every route, each segment once: a segment driven again (a later lap,
// another mission on the same way) ends the stretch it would repeat.
std::vector<Corners> stretches(const std::vector<std::vector<glm::vec3>>& routes) {
  std::vector<Corners> out;
  std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> laid;
  auto key = [](glm::vec2 p) {
    return std::pair{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  };
  for (const std::vector<glm::vec3>& points : routes) {
    if (points.empty()) continue;
    Corners route{flat(points.front())};
    for (glm::vec3 p : points) {
      if (glm::distance(flat(p), route.back()) >= 1.0f) route.push_back(flat(p));
    }
    Corners current;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
      auto a = key(route[i]);
      auto b = key(route[i + 1]);
      if (laid.contains({a, b}) || laid.contains({b, a})) {
        if (current.size() >= 2) out.push_back(std::move(current));
        current.clear();
        continue;
      }
      laid.insert({a, b});
      if (current.empty()) current.push_back(route[i]);
      current.push_back(route[i + 1]);
    }
    if (current.size() >= 2) out.push_back(std::move(current));
  }
  return out;
}

// The corners rounded (a curve from kMaxFillet before each to as far after it, less on
// short legs), then a point every kStep metres.
std::vector<glm::vec2> rounded(const Corners& corners) {
  std::vector<glm::vec2> curve{corners.front()};
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    const glm::vec2 p = corners[i];
    const glm::vec2 in = corners[i - 1] - p;
    const glm::vec2 out = corners[i + 1] - p;
    const float cut = std::min({kMaxFillet, 0.45f * glm::length(in), 0.45f * glm::length(out)});
    const glm::vec2 a = p + cut * glm::normalize(in);
    const glm::vec2 b = p + cut * glm::normalize(out);
    for (int s = 0; s <= 6; ++s) {
      const float t = static_cast<float>(s) / 6.0f;
      curve.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * p + t * t * b);
    }
  }
  curve.push_back(corners.back());
  std::vector<glm::vec2> even{curve.front()};
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const float length = glm::distance(curve[i], curve[i + 1]);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    for (int s = 1; s <= steps; ++s) {
      even.push_back(glm::mix(curve[i], curve[i + 1], static_cast<float>(s) / steps));
    }
  }
  return even;
}

RoadLine layRoad(const Corners& corners, const RoadLevel& level) {
  RoadLine road;
  for (glm::vec2 p : rounded(corners)) road.points.emplace_back(p.x, level.at(p), p.y);
  return road;
}

std::optional<float> crossing(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
  const glm::vec2 r = b - a;
  const glm::vec2 s = d - c;
  const float denom = cross(r, s);
  if (std::abs(denom) < 1e-6f) return std::nullopt;
  const float t = cross(c - a, s) / denom;
  const float u = cross(c - a, r) / denom;
  if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return std::nullopt;
  return t;
}

float arcTo(const RoadLine& road, std::size_t segment, float t) {
  float arc = 0.0f;
  for (std::size_t i = 0; i < segment; ++i) {
    arc += glm::distance(flat(road.points[i]), flat(road.points[i + 1]));
  }
  return arc + t * glm::distance(flat(road.points[segment]), flat(road.points[segment + 1]));
}

// The bridge where the road's segment i crosses the river's segment k: along the road,
// long enough to reach from bank top to bank top however slant the crossing, its deck
// flush with the road.
std::optional<Bridge> bridgeOver(const RoadLine& road, std::size_t i, const RiverCourse& river,
                                 std::size_t k) {
  const glm::vec2 a = flat(road.points[i]);
  const glm::vec2 b = flat(road.points[i + 1]);
  const glm::vec2 c = river.points[k];
  const glm::vec2 d = river.points[k + 1];
  const std::optional<float> t = crossing(a, b, c, d);
  if (!t) return std::nullopt;
  const glm::vec2 across = glm::normalize(glm::vec2(-(d - c).y, (d - c).x));
  const float sine = std::abs(glm::dot(glm::normalize(b - a), across));
  const float half = std::min(40.0f, river.reach() / std::max(sine, 0.3f));
  const float arc = arcTo(road, i, *t);
  Bridge bridge{.from = road.pointAt(arc - half),
                .to = road.pointAt(arc + half),
                .width = 2.0f * RoadLine::kHalfWidth + 1.0f};
  bridge.from.y += 0.03f;
  bridge.to.y += 0.03f;
  return bridge;
}

}  // namespace

glm::vec3 RoadLine::pointAt(float arc) const {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float length = glm::distance(flat(points[i]), flat(points[i + 1]));
    if (arc <= length || i + 2 == points.size()) {
      return glm::mix(points[i], points[i + 1],
                      glm::clamp(arc / std::max(length, 1e-3f), 0.0f, 1.0f));
    }
    arc -= length;
  }
  return points.front();
}

float RoadLine::distanceTo(glm::vec2 p) const {
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    best = std::min(best, segmentDistance(p, flat(points[i]), flat(points[i + 1])).distance);
  }
  return best;
}

std::vector<RoadLine> roadLines(const std::vector<std::vector<glm::vec3>>& routes,
                                const RoadLevel& level) {
  std::vector<RoadLine> roads;
  for (const Corners& corners : stretches(routes)) roads.push_back(layRoad(corners, level));
  return roads;
}

void flattenUnderRoads(Terrain& terrain, const std::vector<RoadLine>& roads,
                       const std::vector<Pad>& pads, const RoadLevel& level) {
  // Each sample takes the height of the nearest road or pad, so crossing roads meet
  // cleanly; a pad counts as a road as wide as the pad.
  std::vector<float> nearest(Terrain::sampleCount(), std::numeric_limits<float>::max());
  std::vector<float*> height(Terrain::sampleCount(), nullptr);
  auto offer = [&](std::size_t index, float distance, float& h) {
    if (distance >= nearest[index]) return;
    nearest[index] = distance;
    height[index] = &h;
  };
  for (const RoadLine& road : roads) {
    for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
      const glm::vec3 a = road.points[i];
      const glm::vec3 b = road.points[i + 1];
      terrain.forSamplesNear(flat(a), flat(b), kFlatHalfWidth + kShoulder,
                             [&](glm::vec2 p, float& h, std::size_t index) {
                               const SegmentDistance d = segmentDistance(p, flat(a), flat(b));
                               offer(index, d.distance, h);
                             });
    }
  }
  for (const Pad& pad : pads) {
    const float widen = std::max(0.0f, pad.radius - kFlatHalfWidth);
    terrain.forSamplesNear(pad.at, pad.at, pad.radius + kShoulder,
                           [&](glm::vec2 p, float& h, std::size_t index) {
                             offer(index, std::max(0.0f, glm::distance(p, pad.at) - widen), h);
                           });
  }
  for (std::size_t index = 0; index < height.size(); ++index) {
    if (!height[index]) continue;
    const float keep = smoothstep(kFlatHalfWidth, kFlatHalfWidth + kShoulder, nearest[index]);
    const auto i = static_cast<float>(index % Terrain::kSamples);
    const auto j = static_cast<float>(index / Terrain::kSamples);
    const glm::vec2 p{i * Terrain::kSpacing - Terrain::kHalfSize,
                      j * Terrain::kSpacing - Terrain::kHalfSize};
    *height[index] = glm::mix(level.at(p), *height[index], keep);
  }
}

std::vector<Bridge> roadBridges(const std::vector<RoadLine>& roads,
                                const std::vector<RiverCourse>& rivers) {
  std::vector<Bridge> bridges;
  // A crossing on a point of the road is met by both its segments, and two roads on one
  // way cross at one place: one bridge each time.
  auto add = [&bridges](const Bridge& bridge) {
    const glm::vec2 middle = flat(0.5f * (bridge.from + bridge.to));
    for (const Bridge& b : bridges) {
      if (glm::distance(middle, flat(0.5f * (b.from + b.to))) < 10.0f) return;
    }
    bridges.push_back(bridge);
  };
  for (const RoadLine& road : roads) {
    for (const RiverCourse& river : rivers) {
      for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
        for (std::size_t k = 0; k + 1 < river.points.size(); ++k) {
          if (auto bridge = bridgeOver(road, i, river, k)) add(*bridge);
        }
      }
    }
  }
  return bridges;
}

engine::TriangleMesh roadRibbon(const RoadLine& road,
                                const std::function<float(glm::vec2)>& surface) {
  engine::TriangleMesh mesh;
  const std::size_t n = road.points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 ahead =
        flat(road.points[std::min(i + 1, n - 1)]) - flat(road.points[i > 0 ? i - 1 : 0]);
    const glm::vec2 forward = glm::normalize(ahead);
    const glm::vec2 right{forward.y, -forward.x};
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec2 p = flat(road.points[i]) + side * RoadLine::kHalfWidth * right;
      mesh.vertices.emplace_back(p.x, surface(p) + kRibbonLift, p.y);
    }
  }
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    const std::uint32_t left = 2 * i, rightEdge = 2 * i + 1, nextLeft = 2 * i + 2,
                        nextRight = 2 * i + 3;
    mesh.indices.insert(mesh.indices.end(),
                        {left, nextLeft, rightEdge, rightEdge, nextLeft, nextRight});
  }
  return mesh;
}

}  // namespace game::content
