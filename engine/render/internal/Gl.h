#pragma once
// engine/render/internal/Gl: the one place the GL headers are included. Engine-internal: nothing
// that game code includes may include this.
//
// Where the platform has no desktop GL (the browser), the context is GLES 3.0 and its functions
// are linked directly; elsewhere libepoxy loads desktop GL 3.3 core (or GLES, which it reports).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#define MARBELON_GLES_ONLY 1
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

inline bool IsDesktop() {
#ifdef MARBELON_GLES_ONLY
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

// The context's version as major * 10 + minor.
inline int Version() {
#ifdef MARBELON_GLES_ONLY
  return 30;
#else
  return epoxy_gl_version();
#endif
}

}  // namespace engine::gl
