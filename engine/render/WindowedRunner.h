#pragma once
// engine/render/WindowedRunner: the application loop in a window, on the real clocks.
//
// Each frame: the window's events go to the world's InputSystem (quit, focus and pause go to the
// world), the world runs one frame of the real time that has passed (its frame hooks draw), then
// the picture is shown. Frames are capped at `maxFramesPerSecond` by sleeping to a steady beat
// (the display's refresh, where the driver waits for it, may only slow them further). The
// counterpart of HeadlessRunner, which drives the same world with a virtual clock and no window.
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class ScriptedInput;
class AdaptiveResolution;

class WindowedRunner {
 public:
  struct Options {
    int maxFramesPerSecond = 60;
    // A frame longer than this (a stall, a breakpoint) counts as this long, so the game does
    // not jump ahead by whole seconds at once.
    int64_t maxFrameMicros = 100'000;
    // Played after the window's own events each frame, on the same clock (not owned).
    ScriptedInput* script = nullptr;
    // Chooses the share of the display's pixels the frames are drawn with from their times
    // (not owned); none leaves the window's own.
    AdaptiveResolution* resolution = nullptr;
  };

  WindowedRunner(World& world, Window& window, Renderer& renderer, Options options);
  WindowedRunner(const WindowedRunner&) = delete;
  WindowedRunner& operator=(const WindowedRunner&) = delete;

  // Runs until `seconds` of real time have passed (0: until the window closes or the game asks
  // to quit). `beforePresent`, when given, runs after each frame is drawn and before it is
  // shown, while its pixels can still be read from the window. In the browser the page's
  // animation frames drive the loop and Run does not return.
  void Run(double seconds, const std::function<void()>& beforePresent = {});

  // A page that is hidden acts as a window that loses its focus and is minimised: the world
  // hears the focus loss and the pause (which commits the store) at once; shown again, it
  // resumes at its next frame. The window's own focus and the page's visibility both count,
  // and the world hears a change only once.
  void PageHidden();
  void PageShown();

  int64_t framesRun() const { return framesRun_; }
  double secondsRun() const { return static_cast<double>(elapsedMicros_) / 1e6; }

 private:
  World& world_;
  Window& window_;
  Renderer& renderer_;
  Options options_;
  // One frame: events, the world's frame, the picture. False once the run is over.
  bool Step();
  void ApplyFocus();

  int64_t framesRun_ = 0;
  int64_t elapsedMicros_ = 0;
  int64_t limitMicros_ = 0;
  int64_t start_ = 0, last_ = 0, deadline_ = 0;
  bool paused_ = false;
  bool windowFocused_ = true, pageVisible_ = true, worldFocused_ = true, shownPending_ = false;
  std::vector<InputEvent> events_;
  std::function<void()> beforePresent_;
};

}  // namespace engine
