#pragma once
// engine/time/Routine: timed sequences as C++20 coroutines.
//
// A routine is a coroutine returning Routine, started through a component
// (Component::StartCoroutine) so that it belongs to that component's object:
//
//   engine::Routine Blink() {
//     while (true) {
//       co_await engine::WaitForSeconds(0.5f);        // game time: stretches with the time scale
//       co_await engine::WaitForSecondsRealtime(1);   // real time: ignores the time scale
//       co_await engine::WaitUntil([this] { return ready; });
//       co_await OtherRoutine();                      // runs it to its end, then goes on
//     }
//   }
//
// Contract:
// - Starting runs the routine at once up to its first wait.
// - Waits for frames, seconds and conditions are checked after every frame's Update and before
//   LateUpdate; WaitForEndOfFrame resumes after LateUpdate; WaitForFixedUpdate after a physics
//   step. A routine never resumes in the frame in which it started waiting (except at the end of
//   that frame or after its physics steps, for the waits that name those moments).
// - A routine ends when it returns, when it is stopped, or when its object is deactivated or
//   destroyed. An exception thrown inside it is logged in one line naming the object and ends
//   that routine only.
// - Coroutine frames come from a recycling pool, so starting routines in steady play does not
//   reach the general heap once the pool is warm.
#include "engine/time/Coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : uint8_t {
  None,         // ready at once (fresh, or just resumed)
  NextFrame,
  GameSeconds,
  RealSeconds,
  Until,
  While,
  EndOfFrame,
  FixedStep,
  Child,        // waiting for a nested routine to end
};

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    int64_t wakeMicros = 0;   // on the game or real clock, by `wait`
    int64_t waitFrame = 0;    // frame in which the wait began
    std::function<bool()> condition;
    coro::coroutine_handle<promise_type> child;
    coro::coroutine_handle<promise_type> parent;
    std::exception_ptr error;

    Routine get_return_object() noexcept;
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size) noexcept;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the frame over to a scheduler, which then owns it.
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle awaiting) noexcept;
  void await_resume();

 private:
  Handle handle_;
};

// The waits have constructors so that `WaitForSeconds(x)` needs no parenthesised aggregate
// initialisation, which not every C++20 compiler accepts yet.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) noexcept : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) noexcept : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// One frame (the equivalent of yielding nothing).
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes on the first frame check at which the condition holds (checked from the next frame).
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Resumes on the first frame check at which the condition no longer holds.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
