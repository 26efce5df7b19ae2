#pragma once
// engine/time/RoutineScheduler: runs the routines of one world.
//
// Each routine belongs to an owner (a component); the owner is told how many routines it has so
// that stopping all of an object's routines costs nothing when it has none, which is the common
// case for pooled objects that are switched off and on all the time.
#include "engine/time/Routine.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RoutineOwner {
 public:
  virtual ~RoutineOwner() = default;
  // "object path/ComponentType", for the one log line an error inside a routine produces.
  virtual std::string DescribeForLog() const = 0;
  int liveRoutines = 0;
};

struct RoutineId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;
};

class RoutineScheduler {
 public:
  enum class Phase { AfterUpdate, EndOfFrame, AfterFixedStep };

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Takes the routine over and runs it up to its first wait. Returns an empty id when the
  // routine ended (or failed) during that first run.
  RoutineId Start(Routine routine, RoutineOwner& owner);
  void Stop(RoutineId id);
  void StopAll(RoutineOwner& owner);
  void Resume(Phase phase);

  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;

 private:
  struct Entry {
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine, as its last run left it
    RoutineOwner* owner;
    uint32_t id;
    bool stopped = false;
    bool running = false;  // inside resume(): it cannot be destroyed until it suspends
    // The leaf's wait, copied when it suspends: a pass decides from these alone, without
    // visiting the routine's frame, for all but the waits on a condition.
    WaitKind wait = WaitKind::None;
    int64_t wakeMicros = 0;
    int64_t waitFrame = 0;
  };
  struct Clocks {
    int64_t frame, gameMicros, realMicros;
  };

  // Resumes the entry's innermost routine while it is ready, and ends the entry when it returns,
  // fails or was stopped. Entries are addressed by index: the vector may grow while a routine
  // runs (it may start others), but it is only compacted between passes.
  void Advance(std::size_t index);
  static bool IsDue(const Entry& entry, Phase phase, const Clocks& now);
  static bool ConditionDue(const Entry& entry);
  void NoteWait(Entry& entry, const Routine::promise_type& leaf);
  void ResumeEveryDue(Phase phase, const Clocks& now, std::size_t count);
  // The pass after the updates: the entries whose clock wait is due (from the wake queues) and
  // those waiting on frames or conditions, in the order of the entries.
  void ResumeAfterUpdate(const Clocks& now, std::size_t count);
  void TakeDueClockWaits(const Clocks& now, std::size_t count);
  std::size_t IndexOf(uint32_t id) const;
  void Finish(Entry& entry);
  void Compact();
  // A pass after the end of frame or a physics step has nothing to do unless some routine
  // waits for that moment (or is ready at any moment).
  bool AnyWaitFor(Phase phase) const;

  // A wait on a clock as it began: the entry (by id: indices shift when entries are dropped)
  // and when it wakes. Kept in a queue by wake, earliest on top; an entry that ended or waits
  // anew since leaves its old wake behind, dropped when it comes up.
  struct Wake {
    int64_t micros;
    uint32_t id;
    bool operator>(const Wake& other) const { return micros > other.micros; }
  };
  struct WakeQueue {
    std::vector<Wake> heap;
    void Push(Wake wake);
    Wake Pop();
    // No entry waiting on this clock wakes before it.
    int64_t Earliest() const { return heap.empty() ? INT64_MAX : heap.front().micros; }
  };
  WakeQueue& QueueFor(WaitKind kind) { return kind == WaitKind::GameSeconds ? gameWakes_ : realWakes_; }
  // The wake is the wait of the entry at `index` as it stands: it is live and waits on it still.
  bool LiveAt(std::size_t index, WaitKind kind, const Wake& wake) const;
  void DropStaleWakes(WaitKind kind);

  std::vector<Entry> entries_;  // in the order they started: ids rise along it
  std::array<int, 9> waiting_{};  // live entries by their wait
  // While both clocks are short of their queue's earliest wake, a pass after the updates looks
  // only for the waits on frames and conditions.
  WakeQueue gameWakes_;
  WakeQueue realWakes_;
  std::vector<std::size_t> dueClockWaits_;  // of this pass, by index
  std::vector<Wake> notYet_;                // due by the clock, but begun this very frame
  uint32_t nextId_ = 1;
  bool needsCompact_ = false;
};

}  // namespace engine
