#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace engine::vehicle {

// The scene's tyre marks: a ring of mark sections, the oldest overwritten first, drawn as
// ribbon strips. A wheel adds a mark with the index of its previous one, so consecutive
// marks join into one strip; -1 starts a new strip.
class SkidMarks : public Component {
 public:
  static constexpr int kDefaultCapacity = 1024;

  struct Section {
    glm::vec3 position{0.0f};  // on the ground, lifted by groundOffset
    glm::vec3 normal{0.0f};
    glm::vec3 left{0.0f}, right{0.0f};  // the strip's edges here
    float intensity = 0.0f;             // opacity, 0 ... 1
    int previous = -1;                  // the section this one joins, or -1
    std::uint64_t serial = 0;           // 0 for a slot never written
    std::uint64_t previousSerial = 0;   // the serial previous had when joined
  };
  // Quads between joined sections, ready to draw: four vertices per quad.
  struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<float> alphas;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> triangles;
  };

  explicit SkidMarks(int capacity = kDefaultCapacity);

  float markWidth = 0.35f;
  float groundOffset = 0.02f;
  // A previous mark farther than this is not joined (a wheel that jumped or was reset).
  float maxJoinDistance = 5.0f;

  // Adds a mark and returns its index. Intensity is clamped to 0 ... 1. A previous index
  // that is out of range, already overwritten, or too far away starts a new strip.
  int add(glm::vec3 position, glm::vec3 normal, float intensity, int previousIndex);
  void clear();

  int capacity() const { return static_cast<int>(sections_.size()); }
  int count() const { return count_; }  // sections in use, at most capacity
  const Section& section(int index) const { return sections_.at(static_cast<std::size_t>(index)); }
  bool joined(int index) const;  // the section joins a previous one that still holds
  const Mesh& mesh();            // rebuilt after marks changed

 private:
  void setEdges(Section& s, glm::vec3 across);
  void rebuild();

  std::vector<Section> sections_;
  int next_ = 0;
  int count_ = 0;
  std::uint64_t serial_ = 0;
  Mesh mesh_;
  bool meshDirty_ = false;
};

}  // namespace engine::vehicle
