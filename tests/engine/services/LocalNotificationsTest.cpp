// The desktop recorder's file: what a player or a tool reads to see the pending notification,
// rewritten on every refresh without allocating (the game refreshes every half minute).
#include "engine/services/LocalNotifications.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Drives the recorder through sending, replacing and cancelling, and reads its file back after
// each step to compare the exact text. The file mirrors the pending list, one JSON line per
// notification, so a replace leaves one line and a cancel leaves none. The last test points the
// recorder at a folder that does not exist and looks at the list in memory instead.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

engine::Notification At(int hour, std::string icon) {
  engine::Notification n{"twenty", "Come back", "The machine is full", std::move(icon), {}};
  // The one-digit minute and second, and hour 9, show that the written time is padded to two
  // digits.
  n.fireTime = {.year = 2026, .month = 12, .day = 26, .hour = hour, .minute = 5, .second = 9};
  return n;
}

TEST(LocalNotificationsTest, FileHoldsThePendingOnesAndARefreshRewritesItWithoutAllocating) {
  const auto file = std::filesystem::path(MARBELON_TEST_BINARY_DIR) / "notifications_test.jsonl";
  engine::RecordingNotifications recorder;
  recorder.file = file;
  recorder.Send(At(9, "icon_a"));
  recorder.Send(At(10, std::string(1500, 'x')));  // longer than the writer's buffer
  EXPECT_EQ(Read(file), "{\"channel\":\"twenty\",\"at\":\"2026-12-26T09:05:09\",\"icon\":\"icon_a\"}\n"
                        "{\"channel\":\"twenty\",\"at\":\"2026-12-26T10:05:09\",\"icon\":\"" +
                            std::string(1500, 'x') + "\"}\n");

  const engine::Notification next = At(11, "icon_b");
  // The first replace is left uncounted so that storage can reach its size; the identical second
  // one is the steady state being measured.
  recorder.Replace(next);
  allocation_counter::allocations = 0;
  // Counting is on for a single call, which keeps the allocations of the checks and of reading the
  // file out of the total.
  allocation_counter::counting = true;
  recorder.Replace(next);
  allocation_counter::counting = false;
  EXPECT_EQ(allocation_counter::allocations.load(), 0);
  EXPECT_EQ(Read(file), "{\"channel\":\"twenty\",\"at\":\"2026-12-26T11:05:09\",\"icon\":\"icon_b\"}\n");

  recorder.CancelAll();
  EXPECT_EQ(Read(file), "");
  std::filesystem::remove(file);
}

TEST(LocalNotificationsTest, AnUnwritableFileKeepsThemInMemory) {
  engine::RecordingNotifications recorder;
  recorder.file = "/nonexistent-folder/notifications.jsonl";
  recorder.Send(At(9, "icon_a"));
  ASSERT_EQ(recorder.pending.size(), 1u);
  EXPECT_EQ(recorder.pending.front().icon, "icon_a");
}

}  // namespace
