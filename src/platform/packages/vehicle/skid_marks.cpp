/*
 * Records tyre marks as sections in a ring buffer and turns linked sections into a mesh of quads.
 * A caller passes the index returned by add as previousIndex of the next call to continue a strip.
 * Serial numbers tell whether a linked section is still the same one or its slot has been reused.
 * The mesh is rebuilt in place on the first mesh() call after a change, so a reference taken
 * earlier then shows the new contents.
 */
#include "platform/packages/vehicle/skid_marks.h"

#include <algorithm>
#include <stdexcept>

namespace engine::vehicle {

namespace {

// Any direction along the ground, for a strip that has not moved yet.
glm::vec3 anyAcross(glm::vec3 normal) {
  // The axis is switched when the normal nearly lies along x, because the cross product would
  // shrink towards zero and could not be normalized.
  glm::vec3 axis = std::abs(normal.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
  return glm::normalize(glm::cross(normal, glm::cross(axis, normal)));
}

glm::vec3 safeNormal(glm::vec3 n) {
  float length = glm::length(n);
  return length > 1e-6f ? n / length : glm::vec3(0, 1, 0);
}

}  // namespace

SkidMarks::SkidMarks(int capacity) {
  if (capacity < 1) throw std::invalid_argument("SkidMarks: capacity must be at least 1");
  sections_.resize(static_cast<std::size_t>(capacity));
}

bool SkidMarks::joined(int index) const {
  const Section& s = section(index);
  if (s.serial == 0 || s.previous < 0) return false;
  // Once the ring overwrites the previous section, its slot has a new serial and the link no
  // longer counts. With capacity 4, the fifth add breaks the link from section 1 to section 0.
  return sections_[static_cast<std::size_t>(s.previous)].serial == s.previousSerial;
}

void SkidMarks::setEdges(Section& s, glm::vec3 across) {
  s.left = s.position + across * (markWidth * 0.5f);
  s.right = s.position - across * (markWidth * 0.5f);
}

int SkidMarks::add(glm::vec3 position, glm::vec3 normal, float intensity, int previousIndex) {
  int index = next_;
  next_ = (next_ + 1) % capacity();
  count_ = std::min(count_ + 1, capacity());
  Section& s = sections_[static_cast<std::size_t>(index)];
  s.normal = safeNormal(normal);
  s.position = position + s.normal * groundOffset;
  s.intensity = std::clamp(intensity, 0.0f, 1.0f);
  s.serial = ++serial_;
  s.previous = -1;
  s.previousSerial = 0;
  glm::vec3 across = anyAcross(s.normal);
  // An index equal to the slot just taken refers to a section that has been overwritten, and would
  // join the new one to itself.
  if (previousIndex >= 0 && previousIndex < capacity() && previousIndex != index) {
    Section& p = sections_[static_cast<std::size_t>(previousIndex)];
    glm::vec3 step = s.position - p.position;
    float length = glm::length(step);
    // A gap longer than maxJoinDistance starts a new strip instead of stretching a quad across it.
    if (p.serial != 0 && length <= maxJoinDistance) {
      s.previous = previousIndex;
      s.previousSerial = p.serial;
      // Edges lie across the direction of travel; a wheel standing still keeps them.
      if (length > 1e-4f) {
        // Moving along +z over a normal of (0, 1, 0) gives (-1, 0, 0), so the left edge lies at
        // -x.
        across = glm::normalize(glm::cross(step / length, s.normal));
      } else {
        across = p.left != p.right ? glm::normalize(p.left - p.right) : across;
      }
      // The first section of a strip was laid without a known direction, so it is turned once the
      // second one shows it. Later sections keep the edges that the quad behind them ends on.
      bool startsStrip = p.previous < 0 || !joined(previousIndex);
      if (startsStrip) setEdges(p, across);
    }
  }
  setEdges(s, across);
  meshDirty_ = true;
  return index;
}

void SkidMarks::clear() {
  // serial_ keeps counting, so sections added after a clear do not repeat earlier serials.
  std::fill(sections_.begin(), sections_.end(), Section{});
  next_ = 0;
  count_ = 0;
  meshDirty_ = true;
}

const SkidMarks::Mesh& SkidMarks::mesh() {
  if (meshDirty_) rebuild();
  return mesh_;
}

void SkidMarks::rebuild() {
  meshDirty_ = false;
  mesh_ = {};
  for (int i = 0; i < capacity(); ++i) {
    if (!joined(i)) continue;
    const Section& s = sections_[static_cast<std::size_t>(i)];
    const Section& p = sections_[static_cast<std::size_t>(s.previous)];
    auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Each quad has four vertices of its own, numbered from base: previous left and right, then
    // current left and right.
    mesh_.vertices.insert(mesh_.vertices.end(), {p.left, p.right, s.left, s.right});
    mesh_.normals.insert(mesh_.normals.end(), {p.normal, p.normal, s.normal, s.normal});
    mesh_.alphas.insert(mesh_.alphas.end(), {p.intensity, p.intensity, s.intensity, s.intensity});
    mesh_.uvs.insert(mesh_.uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Wind both triangles to face along the ground normal.
    glm::vec3 face = glm::cross(p.right - p.left, s.left - p.left);
    bool up = glm::dot(face, s.normal) >= 0.0f;
    // Swapping the middle two corners flips both triangles, which share that diagonal.
    std::uint32_t b = up ? 1u : 2u, c = up ? 2u : 1u;
    mesh_.triangles.insert(mesh_.triangles.end(), {base, base + b, base + c});
    mesh_.triangles.insert(mesh_.triangles.end(), {base + c, base + b, base + 3});
  }
}

}  // namespace engine::vehicle
