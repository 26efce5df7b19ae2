#pragma once
// engine/render/internal/GlProgram: a linked shader program with its uniform locations.
#include "engine/render/internal/Gl.h"

#include <string>

namespace engine::gl {

// "#version 330 core" on desktop GL, "#version 300 es" with default precisions on GLES.
const char* VersionHeader();

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // Compiles and links; false with the driver's log in `error`.
  // `defines` goes right after the version line of both stages ("#define DEPTH_NORMALS 1\n").
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error, const char* defines = "");
  GLuint id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine::gl
