#include "engine/render/WindowedRunner.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/AdaptiveResolution.h"

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace engine {
namespace {
int64_t NowMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

WindowedRunner::WindowedRunner(World& world, Window& window, Renderer& renderer, Options options)
    : world_(world), window_(window), renderer_(renderer), options_(options) {
  renderer_.AttachTo(world_);
  RenderSettings::drawing = true;
}

void WindowedRunner::Run(double seconds, const std::function<void()>& beforePresent) {
  limitMicros_ = seconds > 0 ? static_cast<int64_t>(seconds * 1e6) : INT64_MAX;
  beforePresent_ = beforePresent;
  start_ = last_ = deadline_ = NowMicros();
#ifdef __EMSCRIPTEN__
  // A hidden tab gets no animation frames, so it is handled in the browser's event itself.
  emscripten_set_visibilitychange_callback(
      this, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* self) -> EM_BOOL {
        auto* runner = static_cast<WindowedRunner*>(self);
        if (e->hidden) runner->PageHidden();
        else runner->PageShown();
        return false;
      });
  // The browser owns the loop: a frame per animation frame, at the display's rate. This call
  // does not return; the caller's objects stay alive for the page's lifetime.
  emscripten_set_main_loop_arg(
      [](void* self) {
        if (!static_cast<WindowedRunner*>(self)->Step()) emscripten_cancel_main_loop();
      },
      this, 0, 1);
#else
  const int64_t frameBudget = 1'000'000 / std::max(1, options_.maxFramesPerSecond);
  while (Step()) {
    // The cap holds with or without the display's refresh (which may be faster than the cap):
    // frames start on a steady beat, and a beat missed is not made up with a burst.
    deadline_ += frameBudget;
    const int64_t after = NowMicros();
    if (after < deadline_) {
      std::this_thread::sleep_for(std::chrono::microseconds(deadline_ - after));
    } else if (after > deadline_ + frameBudget) {
      deadline_ = after;
    }
  }
#endif
}

bool WindowedRunner::Step() {
  if (world_.quitRequested() || elapsedMicros_ >= limitMicros_) return false;
  const int64_t now = NowMicros();
  events_.clear();
  window_.PollEvents(events_, now - start_);
  // A script is timed in played seconds, so a starved machine taps at the same moments of the
  // game (a tap timed by the wall clock lands early when frames run long, and misses).
  if (options_.script) options_.script->TakeDue(elapsedMicros_, now - start_, Screen::height(), events_);
  InputSystem& input = world_.GetModule<InputSystem>();
  input.BeginFrame(now - start_);
  for (const InputEvent& e : events_) {
    switch (e.type) {
      case InputEventType::Quit: world_.RequestQuit(); break;
      case InputEventType::FocusGained: windowFocused_ = true; ApplyFocus(); break;
      case InputEventType::FocusLost: windowFocused_ = false; ApplyFocus(); break;
      case InputEventType::Minimized:
        if (!paused_) world_.SetPaused(paused_ = true);
        break;
      case InputEventType::Restored:
        if (paused_) world_.SetPaused(paused_ = false);
        break;
      default: break;
    }
    input.Process(e);
  }
  if (shownPending_) {
    shownPending_ = false;
    pageVisible_ = true;
    if (paused_) world_.SetPaused(paused_ = false);
    ApplyFocus();
  }
  if (world_.quitRequested()) return false;
  // The last frame of a timed run is cut to end exactly at the limit.
  const int64_t delta =
      std::min({std::max<int64_t>(now - last_, 1), options_.maxFrameMicros, limitMicros_ - elapsedMicros_});
  if (options_.resolution) window_.SetPixelScale(options_.resolution->Observe(now - last_));
  last_ = now;
  world_.Frame(delta);
  elapsedMicros_ += delta;
  ++framesRun_;
  if (beforePresent_) beforePresent_();
  window_.Present();
  return true;
}

void WindowedRunner::ApplyFocus() {
  const bool focused = windowFocused_ && pageVisible_;
  if (focused != worldFocused_) world_.SetFocused(worldFocused_ = focused);
}

void WindowedRunner::PageHidden() {
  pageVisible_ = false;
  shownPending_ = false;
  ApplyFocus();
  if (!paused_) world_.SetPaused(paused_ = true);
}

// The window's own focus events of the time away are still queued: they are taken first, in
// the next frame, so that they do not undo the return.
void WindowedRunner::PageShown() { shownPending_ = true; }

}  // namespace engine
