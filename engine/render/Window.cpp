/*
 * Opens an SDL window with an OpenGL context, turns SDL's events into the engine's input events,
 * and shows or reads back the drawn frame. Open sets the context attributes, creates window and
 * context, checks the GL version and hands the filled Impl to a Window; a failure returns null
 * with the reason in `error`. UpdateScreen copies the drawable size into Screen on opening, on a
 * size event and when the canvas is rescaled, and pointer positions are converted with it.
 * ReadPixels has to come before Present, which swaps the buffer it reads.
 */
#include "engine/render/Window.h"

#include "engine/render/Screen.h"
#include "engine/render/internal/Gl.h"
#include "engine/render/internal/SoftwareDrawing.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool vsync = false;
  std::map<SDL_FingerID, int> fingers;  // finger to pointer id, while down

  // Also runs when Open gives up halfway, so each handle is tested first. The context goes before
  // its window, and the video subsystem last, since both depend on it.
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The pixels drawn into. In the browser that is the canvas's own size, which may be set below
  // the device's pixels (SetPixelScale) without the window library hearing of it.
  void DrawableSize(int& width, int& height) const {
#ifdef __EMSCRIPTEN__
    if (emscripten_get_canvas_element_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS) return;
#endif
    SDL_GL_GetDrawableSize(window, &width, &height);
  }

  // Drawable width over window width, so 1080 pixels across 540 points give 2. A window reporting
  // no width gives 1 instead of a division by zero.
  float PixelsPerPoint() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    DrawableSize(pw, ph);
    return w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
  }

  void UpdateScreen() const {
    int pw = 0, ph = 0;
    DrawableSize(pw, ph);
    Screen::Driver::SetSize(pw, ph, PixelsPerPoint());
  }

  // Window points (origin top-left) to screen pixels (origin bottom-left).
  Vec2 FromPoints(int x, int y) const {
    // The half point aims at the middle of the clicked point, and subtracting from the height
    // turns y up: at 2 pixels per point on a 1920-pixel-high screen, point (0, 0) becomes (1,
    // 1919).
    const float ppp = PixelsPerPoint();
    return {(static_cast<float>(x) + 0.5f) * ppp, static_cast<float>(Screen::height()) - (static_cast<float>(y) + 0.5f) * ppp};
  }

  // A finger's normalised position (0..1, origin top-left) to screen pixels.
  static Vec2 FromTouch(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
  }

  // Looks up a finger's pointer id, handing out a new one only when `down` is true; otherwise an
  // unknown finger gives -1. If fingers 1 and 2 are down and 1 lifts, the next finger to land gets
  // 1 again. Id 0 is left to the mouse.
  int FingerId(SDL_FingerID finger, bool down) {
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
    if (!down) return -1;
    // The lowest number no finger holds, so ids stay small and a lone finger is always 1.
    int id = 1;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == id; })) ++id;
    fingers[finger] = id;
    return id;
  }
};

namespace {
#ifdef MARBELON_GLES_ONLY
constexpr const char* kContextName = "OpenGL ES 3.0";
constexpr int kLeastVersion = 30;

void RequestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
}
#else
constexpr const char* kContextName = "OpenGL 3.3 core";
constexpr int kLeastVersion = 33;

// SDL reads these attributes when the window and context are created, so Open calls this before
// either. The forward-compatible flag is what macOS requires for a core context.
void RequestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
}
#endif
}  // namespace

#ifdef __EMSCRIPTEN__
namespace {
float pixelScale = 1.0f;
}  // namespace
// For the page: the share of the device's pixels per side the canvas is drawn with.
extern "C" EMSCRIPTEN_KEEPALIVE float marbelon_pixel_scale() { return pixelScale; }
#endif

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  // Touches arrive as touches; mouse events that the system makes up from them would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  // From here on an early return destroys `impl`, which undoes whatever has been created so far
  // and the subsystem start above.
  auto impl = std::make_unique<Impl>();
  RequestContext();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Drawn by the CPU, four samples a pixel cost nearly four times the pixel.
  const bool multisample = !gl::BrowserDrawsInSoftware();
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);

  int width = std::max(1, options.width);
  int height = std::max(1, options.height);
  SDL_Rect usable{};
  // One factor scales both sides and never exceeds 1, so a window is only ever shrunk: 540 x 960
  // on 1280 x 800 usable points is scaled by 736 / 960, to about 414 x 736. If the bounds can't be
  // read, the requested size stands.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
    // Keep the shape, leave room for the title bar.
    const float fit = std::min({1.0f, static_cast<float>(usable.h) * 0.92f / static_cast<float>(height),
                                static_cast<float>(usable.w) * 0.92f / static_cast<float>(width)});
    width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags);
  if (!impl->window) {
    // No multisampling is a smaller loss than no window.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, flags);
  }
  if (!impl->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    error = std::string("cannot get an ") + kContextName + " context: " + SDL_GetError();
    return nullptr;
  }
  if (gl::Version() < kLeastVersion) {
    error = std::string("the graphics driver offers version ") + std::to_string(gl::Version()) + ", " +
            kContextName + " is needed";
    return nullptr;
  }
  // True only if vsync was asked for and the driver accepted the interval, so the flag tells the
  // loop whether Present paces it.
  impl->vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  impl->UpdateScreen();
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::PollEvents(std::vector<InputEvent>& out, int64_t nowMicros) {
  SDL_Event e;
  auto push = [&](InputEventType type, int id, PointerKind kind, Vec2 at) {
    out.push_back({type, id, kind, at, nowMicros});
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: push(InputEventType::Quit, 0, PointerKind::Mouse, {}); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Mouse events SDL derived from touches are dropped even if the hint set in Open had no
        // effect, and buttons other than the left produce nothing.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        push(e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp, 0,
             PointerKind::Mouse, impl_->FromPoints(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        push(InputEventType::PointerMove, 0, PointerKind::Mouse, impl_->FromPoints(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN: {
        const int id = impl_->FingerId(e.tfinger.fingerId, true);
        push(InputEventType::PointerDown, id, PointerKind::Touch, Impl::FromTouch(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERMOTION: {
        const int id = impl_->FingerId(e.tfinger.fingerId, false);
        if (id > 0) push(InputEventType::PointerMove, id, PointerKind::Touch, Impl::FromTouch(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERUP: {
        const int id = impl_->FingerId(e.tfinger.fingerId, false);
        if (id > 0) push(InputEventType::PointerUp, id, PointerKind::Touch, Impl::FromTouch(e.tfinger.x, e.tfinger.y));
        // Erased only after the id has been looked up for the event; this frees the number for the
        // next finger.
        impl_->fingers.erase(e.tfinger.fingerId);
        break;
      }
      // Going to the background is reported as Minimized and coming back as Restored, so
      // WindowedRunner pauses and resumes as it does for a minimised window.
      case SDL_APP_WILLENTERBACKGROUND: push(InputEventType::Minimized, 0, PointerKind::Mouse, {}); break;
      case SDL_APP_DIDENTERFOREGROUND: push(InputEventType::Restored, 0, PointerKind::Mouse, {}); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Screen is updated before the event is queued, so whoever handles Resized reads the
            // new size, and pointer events later in the queue are converted with it.
            impl_->UpdateScreen();
            push(InputEventType::Resized, 0, PointerKind::Mouse, {});
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: push(InputEventType::FocusGained, 0, PointerKind::Mouse, {}); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: push(InputEventType::FocusLost, 0, PointerKind::Mouse, {}); break;
          case SDL_WINDOWEVENT_MINIMIZED: push(InputEventType::Minimized, 0, PointerKind::Mouse, {}); break;
          case SDL_WINDOWEVENT_RESTORED: push(InputEventType::Restored, 0, PointerKind::Mouse, {}); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

void Window::Present() { SDL_GL_SwapWindow(impl_->window); }

ImageRgba Window::ReadPixels() const {
  ImageRgba image;
  image.width = drawableWidth();
  image.height = drawableHeight();
  const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
  std::vector<uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
#ifndef MARBELON_GLES_ONLY
  glReadBuffer(GL_BACK);  // WebGL reads the drawing buffer without being told
#endif
  // Rows are written without padding, matching `rowBytes`. The setting stays in the context
  // afterwards.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.pixels.resize(bottomUp.size());
  // GL returns the bottom row first, so rows are copied in reverse: with height 3, output row 0
  // comes from row 2.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rowBytes],
                &bottomUp[static_cast<std::size_t>(image.height - 1 - y) * rowBytes], rowBytes);
  }
  // What the player sees is opaque, whatever the blending left in the alpha channel.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

void Window::Finish() const { glFinish(); }

void Window::SetPixelScale(float scale) {
#ifdef __EMSCRIPTEN__
  // The canvas keeps its place on the page (its size in CSS pixels); only its own pixels change.
  double cssWidth = 0, cssHeight = 0;
  if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
  // A canvas 400 CSS pixels wide at device ratio 3 and scale 0.5 becomes 600 pixels wide. Scales
  // outside 0.1 to 1 are clamped before use.
  const double ratio = emscripten_get_device_pixel_ratio() * std::clamp(static_cast<double>(scale), 0.1, 1.0);
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int current[2] = {0, 0};
  emscripten_get_canvas_element_size("#canvas", &current[0], &current[1]);
  pixelScale = scale;
  // Setting a canvas's size clears it even when the numbers are unchanged, so an equal size stops
  // here.
  if (current[0] == width && current[1] == height) return;
  emscripten_set_canvas_element_size("#canvas", width, height);
  // SDL does not hear of this change, so no size event can be counted on; Screen has to be
  // refreshed here.
  impl_->UpdateScreen();
#else
  (void)scale;
#endif
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  impl_->DrawableSize(w, h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  impl_->DrawableSize(w, h);
  return h;
}

bool Window::vsyncActive() const { return impl_->vsync; }

}  // namespace engine
