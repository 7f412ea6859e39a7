/*
 * Keeps a ShapeMesh in OpenGL buffers and draws it as indexed triangles. The constructor records
 * the vertex layout and the index buffer in a vertex array once, so upload() only replaces the
 * data and draw() only binds that array. All of it, the destructor included, needs the GL context
 * to be current.
 */
#include "platform/render/gpu_mesh.h"

#include <cstddef>

namespace engine {
namespace {

// The offset counts bytes within one interleaved ShapeVertex. The call ties the attribute to the
// buffer bound to GL_ARRAY_BUFFER at that moment, so `vertices_` must be bound first.
void attribute(GLuint location, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE,
                        static_cast<GLsizei>(sizeof(ShapeVertex)),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GpuMesh::GpuMesh() {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glGenBuffers(1, &indices_);
  // This binding is stored in the bound vertex array, which is why upload() and draw() never bind
  // `indices_` themselves.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  // The locations 0 to 3 and their component counts have to match the inputs of the shaders that
  // draw the mesh.
  attribute(0, 3, offsetof(ShapeVertex, position));
  attribute(1, 3, offsetof(ShapeVertex, normal));
  attribute(2, 2, offsetof(ShapeVertex, uv));
  attribute(3, 4, offsetof(ShapeVertex, colour));
  glBindVertexArray(0);
}

GpuMesh::GpuMesh(const ShapeMesh& mesh) : GpuMesh() { upload(mesh); }

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void GpuMesh::upload(const ShapeMesh& mesh, bool changesEveryFrame) {
  const GLenum usage = changesEveryFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(ShapeVertex)),
               mesh.vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), usage);
  // Unbinding keeps a later index buffer binding elsewhere from replacing the one stored in this
  // mesh.
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(mesh.indices.size());
}

void GpuMesh::draw() const {
  // Covers a mesh that was never uploaded as well as one uploaded empty.
  if (indexCount_ == 0) return;
  glBindVertexArray(vertexArray_);
  // With an index buffer bound, the null pointer means an offset of 0 into it.
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
