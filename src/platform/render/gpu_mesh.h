#pragma once
#include "platform/render/gl.h"
#include "platform/render/shape_mesh.h"

namespace engine {

// A shape uploaded once: vertex array, vertex and index buffers.
class GpuMesh {
 public:
  explicit GpuMesh(const ShapeMesh& mesh);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void draw() const;

 private:
  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace engine
