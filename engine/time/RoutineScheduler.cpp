#include "engine/time/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
using Phase = RoutineScheduler::Phase;

// Conditions are the routine's own code: an exception there ends the routine like one inside it.
bool ConditionHolds(Routine::promise_type& p) {
  try {
    return p.condition && p.condition();
  } catch (...) {
    p.error = std::current_exception();
    return true;
  }
}

std::size_t Slot(WaitKind kind) { return static_cast<std::size_t>(kind); }

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) {
    if (e.root) e.root.destroy();
  }
}

RoutineId RoutineScheduler::Start(Routine routine, RoutineOwner& owner) {
  if (!routine.valid()) return {};
  const uint32_t id = nextId_++;
  const Routine::Handle root = routine.Release();
  entries_.push_back(Entry{.root = root, .leaf = root, .owner = &owner, .id = id});
  ++waiting_[Slot(WaitKind::None)];
  ++owner.liveRoutines;
  const std::size_t index = entries_.size() - 1;
  Advance(index);
  return entries_[index].root ? RoutineId{id} : RoutineId{};
}

// Most entries wait for game seconds or the next frame: those are told apart from the copied
// wait alone, inline, in the pass over every entry; only waits on a condition run routine code.
inline bool RoutineScheduler::IsDue(const Entry& e, Phase phase, const Clocks& now) {
  switch (e.wait) {
    case WaitKind::None: return true;
    case WaitKind::Child: return false;
    case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
    case WaitKind::FixedStep: return phase == Phase::AfterFixedStep;
    default: break;
  }
  if (phase != Phase::AfterUpdate || now.frame <= e.waitFrame) return false;
  switch (e.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return now.gameMicros >= e.wakeMicros;
    case WaitKind::RealSeconds: return now.realMicros >= e.wakeMicros;
    default: return ConditionDue(e);
  }
}

[[gnu::noinline]] bool RoutineScheduler::ConditionDue(const Entry& e) {
  auto& p = e.leaf.promise();
  if (e.wait == WaitKind::Until) return ConditionHolds(p);
  if (e.wait == WaitKind::While) return !ConditionHolds(p) || p.error;
  return false;
}

void RoutineScheduler::NoteWait(Entry& entry, const Routine::promise_type& leaf) {
  --waiting_[Slot(entry.wait)];
  entry.wait = leaf.wait;
  entry.wakeMicros = leaf.wakeMicros;
  entry.waitFrame = leaf.waitFrame;
  ++waiting_[Slot(entry.wait)];
  if (entry.wait == WaitKind::GameSeconds || entry.wait == WaitKind::RealSeconds) {
    WakeQueue& queue = QueueFor(entry.wait);
    // Wakes of routines stopped early (a laser's minute of life) stay queued until they come
    // up: a full queue drops them first, and grows only when what is left is live.
    if (queue.heap.size() == queue.heap.capacity()) DropStaleWakes(entry.wait);
    queue.Push({entry.wakeMicros, entry.id});
  }
}

bool RoutineScheduler::LiveAt(std::size_t index, WaitKind kind, const Wake& wake) const {
  if (index >= entries_.size()) return false;
  const Entry& e = entries_[index];
  return e.root && e.wait == kind && e.wakeMicros == wake.micros;
}

void RoutineScheduler::DropStaleWakes(WaitKind kind) {
  std::vector<Wake>& heap = QueueFor(kind).heap;
  std::erase_if(heap, [&](const Wake& wake) { return !LiveAt(IndexOf(wake.id), kind, wake); });
  std::make_heap(heap.begin(), heap.end(), std::greater<>{});
}

void RoutineScheduler::WakeQueue::Push(Wake wake) {
  if (heap.capacity() == 0) heap.reserve(256);
  heap.push_back(wake);
  std::push_heap(heap.begin(), heap.end(), std::greater<>{});
}

RoutineScheduler::Wake RoutineScheduler::WakeQueue::Pop() {
  std::pop_heap(heap.begin(), heap.end(), std::greater<>{});
  const Wake wake = heap.back();
  heap.pop_back();
  return wake;
}

void RoutineScheduler::Advance(std::size_t index) {
  Routine::Handle leaf = entries_[index].leaf;
  bool ended = false;
  while (!ended) {
    auto& p = leaf.promise();
    if (p.error) break;
    p.wait = WaitKind::None;
    p.condition = nullptr;
    entries_[index].running = true;
    leaf.resume();
    entries_[index].running = false;
    if (entries_[index].stopped || p.error) break;
    if (!leaf.done()) {
      if (p.wait != WaitKind::Child) {
        entries_[index].leaf = leaf;
        NoteWait(entries_[index], p);
        return;
      }
      leaf = p.child;  // a nested routine was awaited: run it now, up to its first wait
    } else if (leaf == entries_[index].root) {
      ended = true;
    } else {
      // The nested routine ended: the awaiting one goes on in the same frame. Its frame is freed
      // as soon as the awaiting routine resumes, so forget it first.
      leaf = p.parent;
      leaf.promise().child = {};
    }
  }
  Entry& entry = entries_[index];
  if (leaf.promise().error && !entry.stopped) {
    log::Error(entry.owner->DescribeForLog() + ": routine ended by error: " +
               Describe(leaf.promise().error));
  }
  Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
  if (!entry.root) return;
  entry.root.destroy();
  entry.root = {};
  entry.leaf = {};
  --waiting_[Slot(entry.wait)];
  --entry.owner->liveRoutines;
  needsCompact_ = true;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (Entry& e : entries_) {
    if (e.id != id.value || !e.root) continue;
    e.stopped = true;
    if (!e.running) Finish(e);
    return;
  }
}

void RoutineScheduler::StopAll(RoutineOwner& owner) {
  if (owner.liveRoutines == 0) return;
  for (Entry& e : entries_) {
    if (e.owner != &owner || !e.root) continue;
    e.stopped = true;
    if (!e.running) Finish(e);
  }
}

bool RoutineScheduler::AnyWaitFor(Phase phase) const {
  if (phase == Phase::AfterUpdate || waiting_[Slot(WaitKind::None)] > 0) return true;
  return waiting_[Slot(phase == Phase::EndOfFrame ? WaitKind::EndOfFrame : WaitKind::FixedStep)] > 0;
}

void RoutineScheduler::Resume(Phase phase) {
  if (AnyWaitFor(phase)) {
    const Clocks now{Time::frameCount(), Time::gameMicros(), Time::realMicros()};
    // Routines started during this pass are appended and were already run once by Start.
    const std::size_t count = entries_.size();
    if (phase == Phase::AfterUpdate) {
      ResumeAfterUpdate(now, count);
    } else {
      ResumeEveryDue(phase, now, count);
    }
  }
  if (needsCompact_) Compact();
}

void RoutineScheduler::ResumeEveryDue(Phase phase, const Clocks& now, std::size_t count) {
  // After the end of frame or a step: no wait on a clock is for these moments.
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& e = entries_[i];
    if (e.wait == WaitKind::GameSeconds || e.wait == WaitKind::RealSeconds) continue;
    if (e.root && !e.stopped && IsDue(e, phase, now)) Advance(i);
  }
}

std::size_t RoutineScheduler::IndexOf(uint32_t id) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, uint32_t value) { return e.id < value; });
  return it != entries_.end() && it->id == id ? static_cast<std::size_t>(it - entries_.begin()) : entries_.size();
}

void RoutineScheduler::TakeDueClockWaits(const Clocks& now, std::size_t count) {
  if (dueClockWaits_.capacity() == 0) {
    dueClockWaits_.reserve(64);
    notYet_.reserve(64);
  }
  dueClockWaits_.clear();
  for (WaitKind kind : {WaitKind::GameSeconds, WaitKind::RealSeconds}) {
    WakeQueue& queue = QueueFor(kind);
    const int64_t clock = kind == WaitKind::GameSeconds ? now.gameMicros : now.realMicros;
    notYet_.clear();
    while (queue.Earliest() <= clock) {
      const Wake wake = queue.Pop();
      const std::size_t index = IndexOf(wake.id);
      // The entry ended, or waits on something else (or until another moment) since.
      if (index >= count || !LiveAt(index, kind, wake)) continue;
      if (now.frame <= entries_[index].waitFrame) {
        notYet_.push_back(wake);
        continue;
      }
      dueClockWaits_.push_back(index);
    }
    for (const Wake& wake : notYet_) queue.Push(wake);
  }
  std::sort(dueClockWaits_.begin(), dueClockWaits_.end());
  // The same wait queued twice (it began again at the same moment) is one.
  dueClockWaits_.erase(std::unique(dueClockWaits_.begin(), dueClockWaits_.end()), dueClockWaits_.end());
}

void RoutineScheduler::ResumeAfterUpdate(const Clocks& now, std::size_t count) {
  if (now.gameMicros >= gameWakes_.Earliest() || now.realMicros >= realWakes_.Earliest()) {
    TakeDueClockWaits(now, count);
  } else {
    dueClockWaits_.clear();
  }
  // Besides the due clock waits only waits on the next frame or a condition can be due, and
  // there are this many of them; the pass ends at the last of both (most routines wait on a clock).
  int left = waiting_[Slot(WaitKind::None)] + waiting_[Slot(WaitKind::NextFrame)] + waiting_[Slot(WaitKind::Until)] +
             waiting_[Slot(WaitKind::While)];
  std::size_t nextClock = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (nextClock < dueClockWaits_.size() && dueClockWaits_[nextClock] == i) {
      ++nextClock;
    } else {
      if (left == 0) {
        if (nextClock == dueClockWaits_.size()) break;
        i = dueClockWaits_[nextClock] - 1;  // straight to the next due clock wait
        continue;
      }
      const Entry& e = entries_[i];
      if (!e.root) continue;
      switch (e.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
        case WaitKind::Until:
        case WaitKind::While: break;
        default: continue;
      }
      --left;
    }
    const Entry& e = entries_[i];
    if (e.root && !e.stopped && IsDue(e, Phase::AfterUpdate, now)) Advance(i);
  }
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return !e.root; });
  needsCompact_ = false;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == id.value && e.root; });
}

std::size_t RoutineScheduler::Count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.root; });
}

}  // namespace engine
