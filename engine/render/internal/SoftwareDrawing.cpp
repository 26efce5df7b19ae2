#include "engine/render/internal/SoftwareDrawing.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Asked of a context of its own, so it can be known before the game's context is made (whose
// multisampling is fixed when it is). Browsers that hide the renderer's name count as hardware.
EM_JS(int, marbelon_webgl_in_software, (), {
  try {
    const gl = document.createElement('canvas').getContext('webgl2');
    if (!gl) return 0;
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    const lose = gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return /swiftshader|llvmpipe|softpipe|software/i.test(name) ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
#endif

namespace engine::gl {

bool BrowserDrawsInSoftware() {
#ifdef __EMSCRIPTEN__
  static const bool software = marbelon_webgl_in_software() != 0;
  return software;
#else
  return false;
#endif
}

}  // namespace engine::gl
