#pragma once
// engine/render/internal/Gl: the one place the GL loader is included. Engine-internal: nothing
// that game code includes may include this.
#include <epoxy/gl.h>
