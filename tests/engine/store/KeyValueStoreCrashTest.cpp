// A process killed mid-play: the file opens, and only the last half second of writes is lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"

namespace {
using engine::KeyValueStore;
using store_test::TempFolder;
using namespace std::chrono_literals;

constexpr int kSlots = 50;
constexpr int kWritesPerFrame = 200;
// Grace for the scheduler on top of the commit interval.
constexpr double kMarginSeconds = 0.1;

// What the writer reports after each frame: every write up to `lastIndex` was made before
// `tickSeconds`, the clock reading it passed to Tick.
struct FrameReport {
  int64_t lastIndex;
  double tickSeconds;
};

// steady_clock is CLOCK_MONOTONIC, shared by parent and child.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string SlotKey(int64_t index) { return "slot." + std::to_string(index % kSlots); }

// Plays like a game loop: a burst of wallet writes, a tick, a short frame, until killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportPipe) {
  auto store = KeyValueStore::Open(file);
  int64_t index = 0;
  const double deadline = SteadySeconds() + 20.0;  // only reached if the parent never kills
  while (SteadySeconds() < deadline) {
    for (int write = 0; write < kWritesPerFrame; ++write, ++index) {
      store->SetString(SlotKey(index), std::to_string(index));
      store->SetInt("count", static_cast<int>(index));
    }
    const FrameReport report{index - 1, SteadySeconds()};
    store->Tick(report.tickSeconds);
    if (write(reportPipe, &report, sizeof report) != sizeof report) _exit(2);
    std::this_thread::sleep_for(1ms);
  }
  _exit(0);  // no destructors, no exit handlers: the parent only looks at the file
}

bool ReadReport(int fd, FrameReport& report) {
  return read(fd, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
}

TEST(KeyValueStoreCrash, KilledWriterLosesAtMostTheLastHalfSecond) {
  TempFolder folder;
  const auto file = folder / "save.db";
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    WriteUntilKilled(file, fds[1]);
  }
  close(fds[1]);

  // Kill once the writer has run long enough for several commits.
  std::vector<FrameReport> reports;
  FrameReport report{};
  while (ReadReport(fds[0], report)) {
    reports.push_back(report);
    if (report.tickSeconds - reports.front().tickSeconds >= 1.3) break;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (ReadReport(fds[0], report)) reports.push_back(report);  // frames sent before dying
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended early";
  ASSERT_GE(reports.back().tickSeconds - reports.front().tickSeconds, 1.3);

  // Measured from the writer's last tick rather than the kill: a writer the scheduler starved
  // made no ticks, and a commit is promised only by a tick.
  const double committedBy = reports.back().tickSeconds -
                             KeyValueStore::kCommitIntervalSeconds - kMarginSeconds;
  int64_t mustHave = -1;
  for (const FrameReport& frame : reports) {
    if (frame.tickSeconds <= committedBy) mustHave = frame.lastIndex;
  }
  ASSERT_GT(mustHave, 0);

  store_test::LogCapture log;
  auto store = KeyValueStore::Open(file);
  EXPECT_TRUE(log.Lines().empty());
  const int count = store->GetInt("count", -1);
  EXPECT_GE(count, mustHave);
  // One transaction per commit: every slot holds the last index written to it up to `count`.
  ASSERT_GE(count, kSlots);
  for (int slot = 0; slot < kSlots; ++slot) {
    const int expected = count - (count - slot) % kSlots;
    EXPECT_EQ(store->GetString(SlotKey(slot)), std::to_string(expected)) << "slot " << slot;
  }
}

}  // namespace
