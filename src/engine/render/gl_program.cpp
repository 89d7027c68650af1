/*
 * Compiles and links a pair of GLSL sources, logging what the driver says of a failure and
 * carrying on.
 */
#include "engine/render/gl_program.h"

#include <string>

#include "engine/scene/log.h"

namespace sg::gl {
namespace {

GLuint Compile(GLenum kind, const char* source, const char* what) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetShaderInfoLog(s, sizeof text, nullptr, text);
    log::Error(std::string(what) + " shader: " + text);
  }
  return s;
}
}  // namespace

// The caller owns the program, which comes back even when linking failed. A source that does not
// compile fails the link too, so one mistake logs twice.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, const char* what) {
  GLuint program = glCreateProgram();
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, what);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, what);
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // While attached, the shaders are only marked for deletion; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    log::Error(std::string(what) + " program: " + text);
  }
  return program;
}

}  // namespace sg::gl
