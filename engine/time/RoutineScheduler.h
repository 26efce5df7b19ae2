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
  void ResumeFrameWaits(const Clocks& now, std::size_t count);
  void Finish(Entry& entry);
  void Compact();
  // A pass after the end of frame or a physics step has nothing to do unless some routine
  // waits for that moment (or is ready at any moment).
  bool AnyWaitFor(Phase phase) const;

  std::vector<Entry> entries_;
  std::array<int, 9> waiting_{};  // live entries by their wait
  // No entry waiting on game or real seconds wakes before these: while both clocks are short of
  // them, a pass after the updates looks only for the waits on frames and conditions.
  int64_t gameWakeBound_ = 0;
  int64_t realWakeBound_ = 0;
  uint32_t nextId_ = 1;
  bool needsCompact_ = false;
};

}  // namespace engine
