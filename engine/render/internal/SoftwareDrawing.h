#pragma once
// engine/render/internal/SoftwareDrawing: whether the browser draws its WebGL with the CPU (a
// machine without a usable GPU: SwiftShader, llvmpipe). There every pixel's shading and every
// multisample costs processor time the game's frame shares, so the window asks for no
// multisampling and the renderer takes its lean look. Outside the browser: false (the desktop
// renderer judges its own driver).
namespace engine::gl {

bool BrowserDrawsInSoftware();

}  // namespace engine::gl
