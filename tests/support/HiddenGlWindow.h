#pragma once
// A hidden window with a GL context on a private X server, and the renderers a test draws with,
// for the tests that draw for real. The server lives as long as this object; the renderers go
// before the window, the window before the server.
#include "engine/core/AddressSanitizer.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "support/PrivateDisplay.h"

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#if MARBELON_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace testsupport {

class HiddenGlWindow {
 public:
  HiddenGlWindow() : xvfb_(FindXvfb()) {}
  ~HiddenGlWindow() {
    renderers_.clear();
    window_.reset();
  }
  HiddenGlWindow(const HiddenGlWindow&) = delete;
  HiddenGlWindow& operator=(const HiddenGlWindow&) = delete;

  // False where Xvfb is not installed: the caller skips.
  bool HasXvfb() const { return !xvfb_.empty(); }

  // Starts the server, opens a width x height window and makes one renderer per look, in that
  // order; false, with error() saying why, when any of it fails.
  bool Open(int width, int height, std::initializer_list<engine::GlRenderer::Look> looks) {
    if (!display_.Start(xvfb_)) {
      error_ = "Xvfb did not start";
      return false;
    }
    ::setenv("DISPLAY", display_.display().c_str(), 1);
#if MARBELON_ADDRESS_SANITIZER
    // The video system and the GL driver keep allocations of their own for the process's life.
    __lsan::ScopedDisabler driverAllocations;
#endif
    window_ = engine::Window::Open({.width = width, .height = height, .vsync = false, .hidden = true}, error_);
    if (!window_) return false;
    for (const engine::GlRenderer::Look look : looks) {
      renderers_.push_back(engine::GlRenderer::Create(error_, look));
      if (!renderers_.back()) return false;
    }
    return true;
  }

  engine::Window& window() { return *window_; }
  engine::GlRenderer& renderer(std::size_t i) { return *renderers_.at(i); }
  const std::string& error() const { return error_; }

 private:
  std::string xvfb_;
  std::string error_;
  PrivateDisplay display_;
  std::unique_ptr<engine::Window> window_;
  std::vector<std::unique_ptr<engine::GlRenderer>> renderers_;
};

}  // namespace testsupport
