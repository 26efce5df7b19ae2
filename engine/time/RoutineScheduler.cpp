#include "engine/time/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
using Phase = RoutineScheduler::Phase;

Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

// Conditions are the routine's own code: an exception there ends the routine like one inside it.
bool ConditionHolds(Routine::promise_type& p) {
  try {
    return p.condition && p.condition();
  } catch (...) {
    p.error = std::current_exception();
    return true;
  }
}

bool IsReady(Routine::promise_type& p, Phase phase) {
  const bool laterFrame = Time::frameCount() > p.waitFrame;
  switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::Child: return false;
    case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
    case WaitKind::FixedStep: return phase == Phase::AfterFixedStep;
    default: break;
  }
  if (phase != Phase::AfterUpdate || !laterFrame) return false;
  switch (p.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return Time::gameMicros() >= p.wakeMicros;
    case WaitKind::RealSeconds: return Time::realMicros() >= p.wakeMicros;
    case WaitKind::Until: return ConditionHolds(p);
    case WaitKind::While: return !ConditionHolds(p) || p.error;
    default: return false;
  }
}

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
  entries_.push_back(Entry{routine.Release(), &owner, id, false, false});
  ++owner.liveRoutines;
  const std::size_t index = entries_.size() - 1;
  Advance(index, true, Phase::AfterUpdate);
  return entries_[index].root ? RoutineId{id} : RoutineId{};
}

void RoutineScheduler::Advance(std::size_t index, bool force, Phase phase) {
  Routine::Handle leaf = Innermost(entries_[index].root);
  if (!force && !IsReady(leaf.promise(), phase)) return;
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
      if (p.wait != WaitKind::Child) return;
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

void RoutineScheduler::Resume(Phase phase) {
  // Routines started during this pass are appended and were already run once by Start.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].root && !entries_[i].stopped) Advance(i, false, phase);
  }
  if (needsCompact_) Compact();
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
