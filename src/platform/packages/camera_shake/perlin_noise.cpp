/*
 * Computes two-dimensional gradient noise from a permutation table built at compile time. A point
 * is split into its grid cell and its position within the cell. The table gives each of the four
 * cell corners a gradient, and the corner values are blended along x, then y. Nothing changes at
 * run time, so results depend on the arguments alone.
 */
#include "platform/packages/camera_shake/perlin_noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// A fixed shuffle of 0..255, doubled so lookups need no wrapping.
constexpr std::array<std::uint8_t, 512> makePermutation() {
  std::array<std::uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  // A fixed start value makes the shuffle, and so all noise, repeatable; changing it changes every
  // shake's motion.
  std::uint32_t state = 0x9E3779B9u;
  for (int i = 255; i > 0; --i) {
    state = state * 1664525u + 1013904223u;
    auto j = static_cast<std::size_t>((state >> 8) % static_cast<std::uint32_t>(i + 1));
    std::swap(p[static_cast<std::size_t>(i)], p[j]);
  }
  // The largest index perlinNoise() forms is 255 + 255 + 1 = 511, the last entry.
  std::array<std::uint8_t, 512> doubled{};
  for (std::size_t i = 0; i < 512; ++i) doubled[i] = p[i & 255];
  return doubled;
}

constexpr std::array<std::uint8_t, 512> kPerm = makePermutation();

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with flat ends, so neighbouring cells join without a crease.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float gradient(int hash, float x, float y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

int perm(int i) { return kPerm[static_cast<std::size_t>(i)]; }

}  // namespace

float perlinNoise(float x, float y) {
  float fx = std::floor(x);
  float fy = std::floor(y);
  // Masking also wraps negative cells, -1 becoming 255; the pattern repeats every 256 units.
  int xi = static_cast<int>(static_cast<long long>(fx) & 255);
  int yi = static_cast<int>(static_cast<long long>(fy) & 255);
  float xf = x - fx;
  float yf = y - fy;
  float u = fade(xf);
  float v = fade(yf);
  int aa = perm(perm(xi) + yi);
  int ab = perm(perm(xi) + yi + 1);
  int ba = perm(perm(xi + 1) + yi);
  int bb = perm(perm(xi + 1) + yi + 1);
  float bottom = std::lerp(gradient(aa, xf, yf), gradient(ba, xf - 1.0f, yf), u);
  float top = std::lerp(gradient(ab, xf, yf - 1.0f), gradient(bb, xf - 1.0f, yf - 1.0f), u);
  // At whole-number points the blend is 0, which gives 0.5 here.
  return std::clamp((std::lerp(bottom, top, v) + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
