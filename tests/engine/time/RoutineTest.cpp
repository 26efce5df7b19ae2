#include "engine/time/Routine.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Runner : public engine::Behaviour<Runner> {
 public:
  std::vector<std::string> events;
  bool flag = false;

  engine::Routine GameWait(float seconds) {
    events.push_back("begin");
    co_await engine::WaitForSeconds(seconds);
    events.push_back("game");
  }
  engine::Routine RealWait(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    events.push_back("real");
  }
  engine::Routine Child() {
    co_await engine::NextFrame();
    events.push_back("child");
  }
  engine::Routine Parent() {
    co_await Child();
    events.push_back("parent");
    co_await engine::WaitUntil([this] { return flag; });
    events.push_back("until");
    co_await engine::WaitForEndOfFrame();
    events.push_back("end");
  }
  // Marks every frame until stopped.
  engine::Routine Ticks(const char* name) {
    while (true) {
      co_await engine::NextFrame();
      events.push_back(name);
    }
  }
  engine::Routine Timed(const char* name, float seconds, bool real) {
    while (true) {
      if (real) {
        co_await engine::WaitForSecondsRealtime(seconds);
      } else {
        co_await engine::WaitForSeconds(seconds);
      }
      events.push_back(name);
    }
  }
  engine::Routine Failing() {
    co_await engine::NextFrame();
    throw std::invalid_argument("bad moment text");
  }
};

class RoutineTest : public testing_support::WorldFixture {
 protected:
  Runner& runner = scene().CreateObject("runner").AddComponent<Runner>();
};

// Game-time waits follow the time scale; real-time waits ignore it.
struct ScaleCase {
  float scale;
  double realSecondsToWait;  // for a one-second game wait; < 0: never within 10 s
};

class GameTimeTest : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(GameTimeTest, OneGameSecondTakesRealSecondsOverScale) {
  engine::Time::SetTimeScale(GetParam().scale);
  runner.StartCoroutine(runner.GameWait(1.0f));
  runner.StartCoroutine(runner.RealWait(1.0f));
  const int framesPerSecond = 60;
  int gameFrame = -1, realFrame = -1;
  for (int frame = 1; frame <= 10 * framesPerSecond; ++frame) {
    world->Frame(1'000'000 / framesPerSecond);
    const bool game = std::count(runner.events.begin(), runner.events.end(), "game") > 0;
    const bool real = std::count(runner.events.begin(), runner.events.end(), "real") > 0;
    if (game && gameFrame < 0) gameFrame = frame;
    if (real && realFrame < 0) realFrame = frame;
  }
  EXPECT_EQ(realFrame, framesPerSecond + 1);  // 60 frames of 16 666 us fall just short of 1 s
  if (GetParam().realSecondsToWait < 0) {
    EXPECT_EQ(gameFrame, -1);
  } else {
    EXPECT_NEAR(gameFrame, GetParam().realSecondsToWait * framesPerSecond, 1.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, GameTimeTest,
                         ::testing::Values(ScaleCase{1.0f, 1.0}, ScaleCase{2.0f, 0.5},
                                           ScaleCase{3.0f, 1.0 / 3}, ScaleCase{0.5f, 2.0},
                                           ScaleCase{0.0f, -1}));

TEST_F(RoutineTest, StartRunsToFirstWaitAndNestedRoutinesResumeTheirParent) {
  runner.StartCoroutine(runner.Parent());
  EXPECT_TRUE(runner.events.empty());
  Frames(1);
  EXPECT_THAT(runner.events, ElementsAre("child", "parent"));
  Frames(3);
  runner.flag = true;
  EXPECT_THAT(runner.events, ElementsAre("child", "parent"));
  Frames(1);
  EXPECT_THAT(runner.events, ElementsAre("child", "parent", "until", "end"));
}

// Frames in which no clock is due skip the clock waits; when one is, everything due that frame
// resumes in the order the routines were started, as on every other frame.
TEST_F(RoutineTest, ClockAndFrameWaitsResumeInStartOrderWhenTheyMeet) {
  runner.StartCoroutine(runner.Timed("game", 0.1f, false));
  const engine::RoutineId stopped = runner.StartCoroutine(runner.Ticks("gone"));
  runner.StartCoroutine(runner.Ticks("tick"));
  runner.StartCoroutine(runner.Timed("real", 0.15f, true));
  Frames(1);
  runner.StopCoroutine(stopped);
  runner.events.clear();
  Frames(19);
  // Within each frame: "game" before "tick" before "real", whichever of them ran.
  int game = 0, real = 0, ticks = 0;
  for (std::size_t i = 0; i < runner.events.size(); ++i) {
    const std::string& e = runner.events[i];
    ASSERT_NE(e, "gone");
    if (e == "tick") {
      ++ticks;
    } else if (e == "game") {
      ++game;
      ASSERT_TRUE(i + 1 < runner.events.size() && runner.events[i + 1] == "tick") << "game resumes before tick, " << i;
    } else {
      ++real;
      ASSERT_TRUE(i > 0 && runner.events[i - 1] == "tick") << "real resumes after tick, " << i;
    }
  }
  EXPECT_EQ(ticks, 19);
  EXPECT_GE(game, 2);  // 0.1 s: every 6th or 7th frame
  EXPECT_GE(real, 1);
}

// Waits that come due in one frame resume in start order, not in the order of their wakes; a
// routine stopped and one started again at the same wake are not woken for their old waits.
TEST_F(RoutineTest, ClockWaitsDueTogetherResumeInStartOrder) {
  runner.StartCoroutine(runner.Timed("late", 0.25f, false));
  const engine::RoutineId stopped = runner.StartCoroutine(runner.Timed("gone", 0.05f, false));
  runner.StartCoroutine(runner.Timed("real", 0.1f, true));
  runner.StartCoroutine(runner.Timed("soon", 0.02f, false));
  runner.StopCoroutine(stopped);
  runner.StartCoroutine(runner.Timed("again", 0.05f, false));
  Frames(1, 300'000);
  EXPECT_THAT(runner.events, ElementsAre("late", "real", "soon", "again"));
  runner.events.clear();
  Frames(1, 10'000);  // no wait has come round again
  EXPECT_TRUE(runner.events.empty());
}

// Many waits ended early (each leaves its wake queued) make room for new ones without
// waking anything that no longer waits, and the waits still running wake on time.
TEST_F(RoutineTest, WaitsStoppedEarlyWakeNothing) {
  runner.StartCoroutine(runner.Timed("kept", 0.5f, false));
  for (int round = 0; round < 3; ++round) {
    std::vector<engine::RoutineId> ids;
    for (int i = 0; i < 300; ++i) ids.push_back(runner.StartCoroutine(runner.Timed("gone", 0.1f, false)));
    for (engine::RoutineId id : ids) runner.StopCoroutine(id);
  }
  Seconds(1.1);
  EXPECT_THAT(runner.events, ElementsAre("kept", "kept"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotRestartThem) {
  runner.StartCoroutine(runner.GameWait(0.1f));
  runner.gameObject().SetActive(false);
  EXPECT_EQ(world->routines().Count(), 0u);
  runner.gameObject().SetActive(true);
  Seconds(1);
  EXPECT_THAT(runner.events, ElementsAre("begin"));
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItsRoutines) {
  runner.StartCoroutine(runner.GameWait(0.1f));
  runner.SetEnabled(false);
  Seconds(0.5);
  EXPECT_THAT(runner.events, ElementsAre("begin", "game"));
}

TEST_F(RoutineTest, StoppedAndDestroyedRoutinesNeverResume) {
  const engine::RoutineId id = runner.StartCoroutine(runner.GameWait(0.1f));
  runner.StopCoroutine(id);
  runner.StartCoroutine(runner.RealWait(0.1f));
  engine::Destroy(runner.gameObject());
  Seconds(1);
  EXPECT_EQ(world->routines().Count(), 0u);
}

TEST_F(RoutineTest, ErrorInsideRoutineIsLoggedAndEndsOnlyThatRoutine) {
  runner.StartCoroutine(runner.Failing());
  runner.StartCoroutine(runner.GameWait(0.1f));
  Seconds(0.5);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_THAT(logLines[0], HasSubstr("runner/"));
  EXPECT_THAT(logLines[0], HasSubstr("bad moment text"));
  EXPECT_THAT(runner.events, ElementsAre("begin", "game"));
}

TEST_F(RoutineTest, FixedStepsFollowTheTimeScale) {
  struct Counter : engine::Behaviour<Counter> {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto& counter = scene().CreateObject("c").AddComponent<Counter>();
  engine::Time::SetTimeScale(3.0f);
  Frames(60, 1'000'000 / 60);
  EXPECT_NEAR(counter.steps, 150, 1);  // 3 game seconds of 20 ms steps
  engine::Time::SetTimeScale(0.0f);
  Frames(60);
  EXPECT_NEAR(counter.steps, 150, 1);
}

}  // namespace
