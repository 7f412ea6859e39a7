#pragma once
#include "platform/render/gl.h"
#include "platform/render/shape_mesh.h"

namespace engine {

// A shape on the GPU: vertex array, vertex and index buffers. A static shape is uploaded
// once; geometry rebuilt every frame (particles, tyre marks) is uploaded again with
// `upload(mesh, true)`.
class GpuMesh {
 public:
  GpuMesh();
  explicit GpuMesh(const ShapeMesh& mesh);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void upload(const ShapeMesh& mesh, bool changesEveryFrame = false);
  void draw() const;
  bool empty() const { return indexCount_ == 0; }

 private:
  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace engine
