/*
 * Turns a pair of GLSL sources into a linked program. Build compiles the vertex stage, then the
 * fragment stage, each with the version line and the defines put in front, then links them. The
 * first step that fails stops the build and puts the driver's log into the caller's error string,
 * which is left alone on success.
 */
#include "engine/render/internal/GlProgram.h"

#include <algorithm>
#include <vector>

namespace engine::gl {
namespace {
GLuint Compile(GLenum stage, const char* defines, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  // GL joins the three strings in order. The version line has to come first, so the sources must
  // not carry one of their own.
  const char* parts[3] = {VersionHeader(), defines, source};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The driver may report a log length of 0; at least one zeroed character keeps the buffer a
  // valid empty string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  glDeleteShader(shader);
  return 0;
}
}  // namespace

const char* VersionHeader() {
  // GLSL ES gives fragment shaders no default precision for floats, so without these lines the
  // shared sources would not compile there.
  if (!gl::IsDesktop()) return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  return "#version 330 core\n";
}

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

// Tell success by the return value, not by id(): after a failed link the program object stays in
// `id_` until the destructor deletes it.
bool Program::Build(const char* vertexSource, const char* fragmentSource, std::string& error, const char* defines) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertexSource, error);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // A shader attached to a program is only marked here and goes when the program does, so this is
  // fine before the link status is read.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  GLint length = 0;
  glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  glGetProgramInfoLog(id_, length, nullptr, log.data());
  error = std::string("shader link: ") + log.data();
  return false;
}

}  // namespace engine::gl
