/*
 * Compiles the two stages, links them into one program and turns a driver failure at either step
 * into an exception carrying its log, so a constructed object holds a linked program.
 */
#include "platform/render/shader_program.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

GLuint compile(GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glDeleteShader(shader);
  throw std::runtime_error(std::string("shader does not compile: ") + log);
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The fragment stage threw, so the vertex shader, held only by this local, would leak.
    glDeleteShader(vertex);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertex);
  glAttachShader(id_, fragment);
  glLinkProgram(id_);
  // Read before the delete; a log over 1023 characters is cut.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return;
  char log[1024] = {};
  glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  // The destructor doesn't run when a constructor throws.
  glDeleteProgram(id_);
  throw std::runtime_error(std::string("shader program does not link: ") + log);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

}  // namespace engine
