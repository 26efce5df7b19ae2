// The invitation back: one notification kept two hours ahead, never due at night.
#include "engine/services/LocalNotifications.h"
#include "engine/time/WallClock.h"
#include "game/idle/Notifications.h"
#include "game/ui/LanguageController.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

// The trailing 60 is the same value the fixture's clock is built with; keep the two equal, or the
// hours expected below no longer match.
engine::LocalDateTime At(int day, int hour, int minute) { return {2026, 3, day, hour, minute, 0, 0, 60}; }

class NotificationsTest : public testing_support::WorldFixture {
 protected:
  NotificationsTest() {
    engine::SetClock(&clock);
    engine::SetNotifications(&service);
  }
  ~NotificationsTest() override {
    // The world goes first, while the clock and the service are still installed. Both are members
    // of this class and die before the base fixture's own members, so a world left to the base
    // would outlive them.
    world.reset();
    engine::SetNotifications(nullptr);
    engine::SetClock(nullptr);
  }
  engine::ManualWallClock clock{engine::ToUtcMicros(At(10, 14, 10)), 60};
  engine::RecordingNotifications service;
};

TEST_F(NotificationsTest, TheNotificationIsDueTwoHoursOnButNeverAtNight) {
  struct Case {
    engine::LocalDateTime now;
    int day, hour, minute;
  };
  // 05:59 and 06:00 pin the morning edge: 07:59 still counts as night and moves to 08:00, while
  // 08:00 is kept as it is.
  const Case cases[] = {
      {At(10, 14, 10), 10, 16, 10},  // an afternoon: two hours on
      {At(10, 21, 30), 11, 8, 0},    // would be 23:30: the next morning
      {At(10, 22, 30), 11, 8, 0},    // would be 00:30: that morning
      {At(10, 3, 0), 10, 8, 0},      // would be 05:00: that morning
      {At(10, 5, 59), 10, 8, 0},
      {At(10, 6, 0), 10, 8, 0},      // 08:00 itself
  };
  for (const Case& c : cases) {
    const engine::LocalDateTime t = Notifications::FireTime(c.now);
    EXPECT_EQ(t.day, c.day) << c.now.hour << ":" << c.now.minute;
    EXPECT_EQ(t.hour, c.hour) << c.now.hour << ":" << c.now.minute;
    EXPECT_EQ(t.minute, c.minute) << c.now.hour << ":" << c.now.minute;
  }
}

TEST_F(NotificationsTest, OneStaysScheduledWhileTheGameRunsAndResumingClearsIt) {
  auto& language = scene().CreateObject("language").AddComponent<LanguageController>();
  // Chosen before the component exists, since the title is checked after its first frame.
  language.ChangeLanguage(LanguageController::Language::chinese);
  scene().CreateObject("notifications").AddComponent<Notifications>();
  Frames(1);
  ASSERT_EQ(service.pending.size(), 1u);
  EXPECT_EQ(service.pending[0].title, "收集被动收入");
  EXPECT_EQ(service.pending[0].fireTime.hour, 16);
  // The wall clock moves by hand, apart from the frames: 15:10 plus two hours gives 17:10, and the
  // count of one shows the old entry was replaced.
  clock.AdvanceSeconds(3600);
  Seconds(31);  // the refresh moves it on
  ASSERT_EQ(service.pending.size(), 1u);
  EXPECT_EQ(service.pending[0].fireTime.hour, 17);
  // Pausing must leave the entry pending, as it is meant for the time away; only the resume
  // empties the list.
  world->SetPaused(true);
  EXPECT_EQ(service.pending.size(), 1u);
  world->SetPaused(false);
  EXPECT_TRUE(service.pending.empty());
  language.ChangeLanguage(LanguageController::Language::eng);
}

}  // namespace
