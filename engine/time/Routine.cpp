/*
 * Records in a coroutine's promise what it is waiting for, and manages the ownership of its frame.
 * Each wait only writes its kind with a wake time or condition; a scheduler reads these later and
 * does the resuming.
 */
#include "engine/time/Routine.h"

#include "engine/time/FramePool.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {
namespace {
void BeginWait(Routine::Handle h, WaitKind kind, int64_t wakeMicros = 0) {
  auto& p = h.promise();
  p.wait = kind;
  p.wakeMicros = wakeMicros;
  p.waitFrame = Time::frameCount();
}

// 0.5 becomes 500000; zero, negative and NaN inputs become 0, so such a wait is due at the next
// frame's check.
int64_t SecondsToMicros(float seconds) {
  return seconds > 0 ? std::llround(static_cast<double>(seconds) * 1e6) : 0;
}
}  // namespace

Routine Routine::promise_type::get_return_object() noexcept {
  return Routine(Handle::from_promise(*this));
}

void* Routine::promise_type::operator new(std::size_t size) { return FramePool::Allocate(size); }

// The size must be the one given at allocation, as the pool finds the free list from it.
void Routine::promise_type::operator delete(void* pointer, std::size_t size) noexcept {
  FramePool::Free(pointer, size);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  // The handle is null after a move or Release, so a frame handed to a scheduler is not destroyed
  // here as well.
  if (handle_) handle_.destroy();
}

// Links both ways without resuming anything: the scheduler goes down through child and returns
// through parent.
void Routine::await_suspend(Handle awaiting) noexcept {
  awaiting.promise().wait = WaitKind::Child;
  awaiting.promise().child = handle_;
  handle_.promise().parent = awaiting;
}

void Routine::await_resume() {
  // The handle can be null, because awaiting an empty routine is ready at once.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::GameSeconds, Time::gameMicros() + SecondsToMicros(seconds));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::RealSeconds, Time::realMicros() + SecondsToMicros(seconds));
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { BeginWait(h, WaitKind::NextFrame); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::EndOfFrame);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const noexcept {
  BeginWait(h, WaitKind::FixedStep);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  BeginWait(h, WaitKind::Until);
  // The condition moves into the promise, where the scheduler evaluates it, so a wait object
  // serves for one await.
  h.promise().condition = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
  BeginWait(h, WaitKind::While);
  h.promise().condition = std::move(condition);
}

}  // namespace engine
