// A shader program from two sources (private to the renderer: it speaks OpenGL ES). A source
// that does not compile or link is logged under `what`, and the program draws nothing.
#pragma once

#include <GLES3/gl3.h>

namespace sg::gl {

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, const char* what);

}  // namespace sg::gl
