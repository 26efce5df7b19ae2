// SpentTime and TimerTool against a hand-moved clock and a store with no file.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/time/WallClock.h"
#include "game/economy/SpentTime.h"
#include "game/economy/TimerTool.h"

namespace {

// Microseconds since the Unix epoch, the unit the manual clock is built from.
constexpr std::int64_t kNewYear2026Utc = 1'767'225'600'000'000;
constexpr const char* kKey = "level_button_1_1cooldown";

class TimeHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetClock(&clock_);
    engine::SetStore(store_.get());
  }
  // The store and the clock are installed as plain pointers to members, so both are withdrawn
  // before the fixture is destroyed.
  void TearDown() override {
    engine::SetStore(nullptr);
    engine::SetClock(nullptr);
  }

  engine::KeyValueStore& store() { return *store_; }

  // Starts off a whole second and two hours ahead of UTC, so that lost fractions or offsets show
  // up in the results.
  engine::ManualWallClock clock_{kNewYear2026Utc + 123'456, 120};
  std::unique_ptr<engine::KeyValueStore> store_ = engine::KeyValueStore::OpenInMemory();
};

TEST_F(TimeHelpersTest, GetSpentTimeStartsOnAMissingKeyThenGivesLaps) {
  // A missing key is stamped with the current moment and counts as no time spent.
  EXPECT_EQ(SpentTime::GetSpentTime(kKey), 0.0);
  EXPECT_TRUE(store().HasKey(kKey));

  clock_.AdvanceSeconds(90.5);
  EXPECT_DOUBLE_EQ(SpentTime::GetSpentTime(kKey), 90.5);
  clock_.AdvanceSeconds(10);
  // Each call restamps the key, so this is the lap since the previous call and not the total of
  // 100.5.
  EXPECT_DOUBLE_EQ(SpentTime::GetSpentTime(kKey), 10.0);
}

TEST_F(TimeHelpersTest, ReadSpentTimeNeitherCreatesNorRestarts) {
  EXPECT_EQ(SpentTime::ReadSpentTime(kKey), 0.0);
  EXPECT_FALSE(store().HasKey(kKey));

  SpentTime::Reset(kKey);
  clock_.AdvanceSeconds(30);
  EXPECT_DOUBLE_EQ(SpentTime::ReadSpentTime(kKey), 30.0);
  // Reading twice gives the same value because the stamp is left alone.
  EXPECT_DOUBLE_EQ(SpentTime::ReadSpentTime(kKey), 30.0);

  SpentTime::Delete(kKey);
  EXPECT_FALSE(store().HasKey(kKey));
}

TEST_F(TimeHelpersTest, ElapsedTimeIsBetweenInstants) {
  SpentTime::Reset(kKey);
  // Daylight saving starts: the local clock jumps an hour, the hour that passed is still one.
  clock_.SetOffsetMinutes(180);
  clock_.AdvanceSeconds(3600);
  EXPECT_DOUBLE_EQ(SpentTime::ReadSpentTime(kKey), 3600.0);
  // The device clock set back gives a negative time, which the callers handle.
  clock_.AdvanceSeconds(-7200);
  // One hour forward and two back leaves the clock an hour before the stamp.
  EXPECT_DOUBLE_EQ(SpentTime::GetSpentTime(kKey), -3600.0);
}

TEST_F(TimeHelpersTest, MomentsAreStoredAsLocalRoundTripText) {
  SpentTime::Reset(kKey);
  // The fraction has seven digits, one more than microseconds need, so the last is 0.
  EXPECT_EQ(store().GetString(kKey), "2026-01-01T02:00:00.1234560+02:00");

  // Five and a half hours behind UTC, the local date is still the previous day.
  clock_.SetOffsetMinutes(-330);
  SpentTime::Reset(kKey);
  EXPECT_EQ(store().GetString(kKey), "2025-12-31T18:30:00.1234560-05:30");

  const engine::LocalDateTime read = SpentTime::ParseMoment("2024-02-29T23:59:59.9999990+14:00");
  EXPECT_EQ(SpentTime::FormatMoment(read), "2024-02-29T23:59:59.9999990+14:00");
  EXPECT_EQ(read.microsecond, 999'999);
  EXPECT_EQ(read.offsetMinutes, 14 * 60);
}

TEST_F(TimeHelpersTest, BadMomentTextThrows) {
  // The format is strict: exactly seven fraction digits, a T, a numeric offset and nothing after
  // it. Field values are checked too, so 29 February fails in 2026, which is no leap year.
  for (const char* text : {"", "yesterday", "2026-01-01T02:00:00.1234560",
                           "2026-01-01T02:00:00+02:00", "2026-01-01T02:00:00.123456+02:00",
                           "2026-01-01T02:00:00.1234560Z", "2026-01-01 02:00:00.1234560+02:00",
                           "2026-13-01T02:00:00.1234560+02:00", "2026-02-29T02:00:00.1234560+02:00",
                           "2026-01-01T24:00:00.1234560+02:00", "2026-01-01T02:00:60.1234560+02:00",
                           "2026-01-01T02:00:00.1234560+15:00", "2026-01-01T02:00:00.1234560+02:60",
                           "2026-01-01T02:00:00.1234560+02:00 "}) {
    EXPECT_THROW(SpentTime::ParseMoment(text), std::invalid_argument) << '"' << text << '"';
  }
}

// A stamp the game cannot read would otherwise fail every refresh and the countdown would never
// run again: it is restamped, and the next reads count from there.
TEST_F(TimeHelpersTest, AnUnreadableStampIsRestampedWithNow) {
  const std::string now = SpentTime::FormatMoment(clock_.LocalNow());
  for (const char* bad : {"abc", "12/23/2026", "", "2026-13-01T00:00:00.0000000+00:00"}) {
    SCOPED_TRACE(bad);
    store().SetString(kKey, bad);
    EXPECT_EQ(SpentTime::ReadSpentTime(kKey), 0.0);
    EXPECT_EQ(store().GetString(kKey), now);
    // The read above has already repaired the stamp, so it is spoiled again for the timer.
    store().SetString(kKey, bad);
    // getSpentTime returns the seconds left, not those spent. Here the new stamp keeps its
    // fraction, so the full 60 remain.
    EXPECT_EQ(TimerTools::TimerTool::getSpentTime(kKey, 60), 60.0);
    clock_.AdvanceSeconds(10);
    EXPECT_EQ(TimerTools::TimerTool::getSpentTime(kKey, 60), 50.0);
    // Moves the clock back so that the text in now also matches on the next pass.
    clock_.AdvanceSeconds(-10);
  }
  // A value of another type under the key is treated as an unreadable stamp too.
  store().SetInt(kKey, 5);
  EXPECT_EQ(SpentTime::GetSpentTime(kKey), 0.0);
}

TEST_F(TimeHelpersTest, ACountdownStampedFarAheadHasNoMoreThanItsLengthLeft) {
  constexpr double kYear = 365.0 * 24 * 3600;
  for (double ahead : {10 * kYear, 68 * kYear, 1000 * kYear}) {
    SCOPED_TRACE(ahead);
    // Stamps the timer in the future and then returns to the present. Elapsed time is now
    // negative, and subtracting it would leave the countdown longer than its own length.
    clock_.AdvanceSeconds(ahead);
    TimerTools::TimerTool::resetTime(kKey);
    clock_.AdvanceSeconds(-ahead);
    EXPECT_LE(TimerTools::TimerTool::getSpentTime(kKey, 4 * 3600), 4 * 3600.0);
  }
}

TEST_F(TimeHelpersTest, TimerCountsDownFromWholeSeconds) {
  clock_.AdvanceMicros(250'000 - 123'456);  // a quarter past a whole second
  // A new countdown is stamped at the start of the current second, so a quarter of a second is
  // already gone.
  EXPECT_DOUBLE_EQ(TimerTools::TimerTool::getSpentTime(kKey, 60), 59.75);
  EXPECT_EQ(store().GetString(kKey), "2026-01-01T02:00:00.0000000+02:00");

  clock_.AdvanceSeconds(45);
  EXPECT_DOUBLE_EQ(TimerTools::TimerTool::getSpentTime(kKey, 60), 14.75);
  clock_.AdvanceSeconds(25);
  // 70.25 seconds have passed since the stamp, and the time left stops at zero instead of going
  // negative.
  EXPECT_EQ(TimerTools::TimerTool::getSpentTime(kKey, 60), 0.0);

  TimerTools::TimerTool::resetTime(kKey);
  // The clock moved by whole seconds, so it is again a quarter past one.
  EXPECT_DOUBLE_EQ(TimerTools::TimerTool::getSpentTime(kKey, 60), 59.75);
}

}  // namespace
