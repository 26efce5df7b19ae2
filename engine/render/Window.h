#pragma once
// engine/render/Window: the game's window and its drawing context.
//
// A resizable, high-density aware window with an OpenGL 3.3 core context (the shaders are kept
// GLES 3.0 compatible). Opening it sets the Screen size to the drawable's pixels and keeps it up
// to date. The window's library and the GL types stay in Window.cpp.
#include "engine/input/InputEvent.h"
#include "engine/render/ImageRgba.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WindowOptions {
  std::string title = "Marbelon";
  // Window size in points (pixels on a normal display); portrait 9:16 by default, and made to
  // fit the display when the display is smaller.
  int width = 540;
  int height = 960;
  bool vsync = true;
  bool hidden = false;  // for tools that draw off screen
};

class Window {
 public:
  // The open window, or nothing with `error` saying why (no display, no GL 3.3).
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Appends the events that arrived since the last call, with `nowMicros` as their time.
  void PollEvents(std::vector<InputEvent>& out, int64_t nowMicros);
  // Shows what was drawn since the last call.
  void Present();
  // What was drawn since the last Present, as a picture (top row first).
  ImageRgba ReadPixels() const;
  // Waits until the GPU has carried out everything asked of it (benchmarks time the CPU side
  // of a frame and must not let the GPU's work pile up into the next one).
  void Finish() const;

  // Draws with this share (0 to 1) of the display's pixels per side, stretched over the same
  // area. In the browser that is the canvas's own size; a desktop window keeps all its pixels.
  // Cheap to call every frame: it changes something only when the size it asks for differs.
  void SetPixelScale(float scale);

  int drawableWidth() const;
  int drawableHeight() const;
  // Whether the display waits for its refresh at Present (so the loop need not sleep).
  bool vsyncActive() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
