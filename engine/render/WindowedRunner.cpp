#include "engine/render/WindowedRunner.h"

#include "engine/render/RenderSettings.h"

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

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
  const int64_t limit = seconds > 0 ? static_cast<int64_t>(seconds * 1e6) : INT64_MAX;
  const int64_t frameBudget = 1'000'000 / std::max(1, options_.maxFramesPerSecond);
  std::vector<InputEvent> events;
  InputSystem& input = world_.GetModule<InputSystem>();
  const int64_t start = NowMicros();
  int64_t last = start;
  int64_t deadline = start;
  bool paused = false;
  while (!world_.quitRequested() && elapsedMicros_ < limit) {
    const int64_t now = NowMicros();
    events.clear();
    window_.PollEvents(events, now - start);
    if (options_.script) options_.script->TakeDue(now - start, Screen::height(), events);
    input.BeginFrame(now - start);
    for (const InputEvent& e : events) {
      switch (e.type) {
        case InputEventType::Quit: world_.RequestQuit(); break;
        case InputEventType::FocusGained: world_.SetFocused(true); break;
        case InputEventType::FocusLost: world_.SetFocused(false); break;
        case InputEventType::Minimized:
          if (!paused) world_.SetPaused(paused = true);
          break;
        case InputEventType::Restored:
          if (paused) world_.SetPaused(paused = false);
          break;
        default: break;
      }
      input.Process(e);
    }
    if (world_.quitRequested()) break;
    // The last frame of a timed run is cut to end exactly at the limit.
    const int64_t delta = std::min({std::max<int64_t>(now - last, 1), options_.maxFrameMicros, limit - elapsedMicros_});
    last = now;
    world_.Frame(delta);
    elapsedMicros_ += delta;
    ++framesRun_;
    if (beforePresent) beforePresent();
    window_.Present();
    // The cap holds with or without the display's refresh (which may be faster than the cap):
    // frames start on a steady beat, and a beat missed is not made up with a burst.
    deadline += frameBudget;
    const int64_t after = NowMicros();
    if (after < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(deadline - after));
    } else if (after > deadline + frameBudget) {
      deadline = after;
    }
  }
}

}  // namespace engine
