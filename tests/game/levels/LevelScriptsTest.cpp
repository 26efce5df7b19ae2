// The staged parts of the second and third dummy levels: each script fires its animations in
// its fixed order with its fixed waits, and a level switch in the middle of a sequence leaves
// nothing frozen behind.
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "game/economy/CrossSceneData.h"
#include "game/levels/DummyBall.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/levels/Dummy.h"
#include "game/levels/Dummy_Lvl2_P4.h"
#include "game/levels/level_4d_2_part1.h"
#include "game/levels/level_4d_2_part3.h"
#include "game/levels/level_4d_2_part4.h"
#include "game/levels/level_4d_2_part5.h"
#include "game/levels/level_4d_3_part2.h"
#include "game/levels/level_4d_3_part3.h"
#include "game/levels/level_4d_3_part4.h"
#include "game/levels/level_4d_3_part5.h"
#include "game/navigation/MultisceneController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Animators under watch, and every trigger they were given, in frame order with the time.
class ScriptTest : public testing_support::WorldFixture {
 protected:
  // The script under test gets the returned animator, while the fixture watches it under `label`.
  // Nothing counts as seen yet, so a trigger given before the first `Run` is logged on that run's
  // first frame.
  engine::Animator* Anims(const std::string& label) {
    auto& object = scene().CreateObject(label);
    auto* anims = &object.AddComponent<engine::Animator>();
    anims->realTime = false;
    watched_.push_back({label, anims, 0});
    return anims;
  }
  // Runs `seconds` of game time, noting each new trigger as "label:trigger@tenths".
  void Run(double seconds) {
    // kFrame is in microseconds. Adding 0.5 rounds to the nearest whole frame, since a plain cast
    // would lose a frame whenever the division lands just under a whole number.
    const int frames = static_cast<int>(seconds * 1e6 / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      Note();
    }
  }
  // Animators are polled in the order they were registered, so entries from the same frame follow
  // that order and not the order of firing. Reordering the `Anims` calls in a test can therefore
  // change its expected log.
  void Note() {
    for (Watched& w : watched_) {
      const int count = w.anims->triggerCount();
      const auto recent = w.anims->RecentTriggers();
      for (int n = w.seen; n < count; ++n) {
        // Counting back from the newest entry works even if the list is shorter than the running
        // count. With 1 seen, a count of 3 and 3 entries, n = 1 and 2 read indices 1 and 2.
        const std::string& trigger = recent[recent.size() - static_cast<std::size_t>(count - n)];
        log.push_back(w.label + ":" + trigger + "@" + std::to_string(static_cast<int>(engine::Time::time() * 10 + 0.5)));
      }
      w.seen = count;
    }
  }
  // Tests fill in the script's animators and delays after this returns, so that wiring has to be
  // done before the next frame runs.
  template <class T>
  T& Script() {
    return scene().CreateObject("script").AddComponent<T>();
  }
  std::vector<std::string> log;

 private:
  struct Watched {
    std::string label;
    engine::Animator* anims;
    // How many of the animator's triggers are already in the log; `Note` moves it up to the
    // current count.
    int seen;
  };
  std::vector<Watched> watched_;
};

using Log = std::vector<std::string>;

TEST_F(ScriptTest, Level2Part1FlipsTheLeversOnEverySecondBallWhileThePusherPushes) {
  auto& script = Script<level_4d_2_part1>();
  script.leaverAnims = Anims("lever1");
  script.leaverAnims2 = Anims("lever2");
  script.pusherAnims = Anims("pusher");
  script.pushDummy1 = Anims("dummy1");
  script.pushDummy2 = Anims("dummy2");
  Run(0.5);
  script.AddBall();
  Run(3);
  EXPECT_TRUE(log.empty());  // one ball: nothing yet
  script.AddBall();
  EXPECT_EQ(script.pushDummy1->currentState(), level_4d_2_part1::kPushState);  // at its end pose at once
  EXPECT_GE(script.pushDummy1->GetCurrentStateNormalizedTime(), 1.0f);
  Run(3);
  // The second ball comes at 0.5 + 3 = 3.5 s. dummy2 moves at once, the levers and dummy1 a second
  // later, the pusher a second after that. The three entries at 45 stand in registration order.
  EXPECT_EQ(log, (Log{"dummy2:push@35", "lever1:Action@45", "lever2:Action@45", "dummy1:Lvl_2_1(Push)@45",
                      "pusher:Action@55"}));
  script.AddBall();
  script.AddBall();  // the fourth ball starts them again
  Run(3);
  // Each pair of balls adds five entries, so two full sequences make ten.
  EXPECT_EQ(log.size(), 10u);
}

TEST_F(ScriptTest, Level2Part3AndPart4FireTheirMovesAsTheSceneCallsThem) {
  auto& part3 = Script<level_4d_2_part3>();
  part3.firstDummyAnims = Anims("runner");
  part3.otherDummyAnims = Anims("other");
  part3.PlayWalk1();
  part3.PlayThrow1();
  part3.PlaySlide1();
  part3.PlayIdle();
  part3.BringOtherDummy();
  auto& part4 = Script<level_4d_2_part4>();
  part4.pusherAnims = Anims("pusher");
  part4.pushAnims = Anims("push");
  part4.pushingAnimator = Anims("pushed");
  // The relay is handed no reference to part4, so it has to reach that script by itself.
  scene().CreateObject("relay").AddComponent<Dummy_Lvl2_P4>().TiggerPush();
  Run(0.1);
  // The four moves were called with no frame between them, and the animator's own list still keeps
  // their order.
  EXPECT_EQ(part3.firstDummyAnims->RecentTriggers(), (Log{"RunWithBall", "ThrowFromRun", "Slide", "Idle"}));
  EXPECT_EQ(part3.otherDummyAnims->RecentTriggers(), Log{"Action2"});
  EXPECT_EQ(part4.pusherAnims->RecentTriggers(), Log{"Action"});
  EXPECT_EQ(part4.pushAnims->RecentTriggers(), Log{"push"});
  EXPECT_EQ(part4.pushingAnimator->RecentTriggers(), Log{"Action"});
}

TEST_F(ScriptTest, Level2Part5SettlesItsDummyThenPushingTheCartRunsThreeTimedSteps) {
  auto& script = Script<level_4d_2_part5>();
  script.pusherAnim = Anims("pusher");
  script.tachkaAnim = Anims("cart");
  script.dummyTriggerAnim = Anims("dummy");
  script.triggerAnim = Anims("trigger");
  script.pusherAnimDelay = 0.3f;
  script.tachkaAnimDelay = 0.6f;
  script.triggerDelay = 1.0f;
  Run(0.1);
  // The dummy stands in the push state without having been triggered: its only trigger in the log
  // below is the one at 11.
  EXPECT_EQ(script.dummyTriggerAnim->currentState(), level_4d_2_part1::kPushState);
  script.PushTachka();
  Run(1.5);
  // All three delays count from the push at 0.1 s: 0.1 + 0.3 = 0.4, 0.1 + 0.6 = 0.7 and 0.1 + 1.0
  // = 1.1. Chained one after another they would give 4, 10 and 20.
  EXPECT_EQ(log, (Log{"pusher:Action@4", "cart:Action@7", "dummy:Lvl_2_1(Push)@11", "trigger:Action@11"}));
}

TEST_F(ScriptTest, Level3Part2LiftsOnceMoreHoweverManyBallsArriveDuringALift) {
  auto& script = Script<level_4d_3_part2>();
  script.krutAnims = Anims("spinner");
  script.anims = Anims("lift");
  script.dummyAnims = Anims("dummy");
  script.krutFpeed = 1.5f;
  script.AddBall();
  Run(1);
  // These three arrive at 1 s, just after the lift's trigger at 0.9 s. They merge into a single
  // further lift, so both animators end with two triggers, not four.
  for (int i = 0; i < 3; ++i) script.AddBall();
  Run(6);
  EXPECT_EQ(script.dummyAnims->triggerCount(), 2);
  EXPECT_EQ(script.anims->triggerCount(), 2);
  EXPECT_FALSE(script.lifting);
  EXPECT_FLOAT_EQ(script.krutAnims->GetFloat(level_4d_3_part2::kSpeedKey), 1.5f);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "dummy:ThrowFromTake@1");
  EXPECT_EQ(log[1], "lift:Action@9");
}

TEST_F(ScriptTest, Level3Part3And4ThrowOnlyWhatTheirDummyTookAndPart3MakesACartPerRun) {
  auto& dummyObject = scene().CreateObject("dummy");
  auto& dummy = dummyObject.AddComponent<Dummy>();
  auto& part3 = Script<level_4d_3_part3>();
  part3.dummy = &dummy;
  part3.takeDummyAnims = Anims("taker3");
  auto& part4 = Script<level_4d_3_part4>();
  part4.dummy = &dummy;
  part4.takeDummyAnims = Anims("taker4");
  auto& cart = scene().CreateObject("cart");
  cart.SetActive(false);
  cart.transform().SetPosition({1, 2, 0});
  part3.tachka = &cart;
  part3.DummyThrow();
  part4.DummyThrow();
  Run(0.1);
  EXPECT_TRUE(log.empty());  // empty hands: nothing to throw
  auto& ball = scene().CreateObject("ball").AddComponent<DummyBall>();
  dummy.myDummyBall = &ball;
  part3.DummyThrow();
  // Both scripts share one dummy, and part3's throw leaves the ball in its hands, otherwise part4
  // would have nothing to throw and its log entry would be absent.
  part4.DummyThrow();
  part3.InstantiateNewTachka();
  ASSERT_NE(part3.lastTachka, nullptr);
  EXPECT_FALSE(part3.lastTachka->activeSelf());  // made as the template is
  EXPECT_EQ(part3.lastTachka->transform().position(), (engine::Vec3{1, 2, 0}));
  part3.EnableTachka();
  EXPECT_TRUE(part3.lastTachka->activeSelf());
  Run(0.1);
  EXPECT_EQ(log, (Log{"taker3:ThrowFromTake@1", "taker4:ThrowFromTake@1"}));
  dummy.myDummyBall = nullptr;
}

TEST_F(ScriptTest, Level3Part5ActsAfterItsDelayOnEverySecondBall) {
  auto& script = Script<level_4d_3_part5>();
  script.myAnims = Anims("stage");
  script.jumpDummyAnims = Anims("jump");
  script.krutDummyAnims = Anims("spin");
  script.delay = 0.5f;
  script.krutSpeed = 2;
  for (int i = 0; i < 4; ++i) {
    script.AddBall();
    Run(1);
  }
  // Balls come at 0, 1, 2 and 3 s. The second and fourth act half a second later, at 1.5 and 3.5
  // s.
  EXPECT_EQ(log, (Log{"stage:Action@15", "stage:Action@35"}));
  script.TriggerJumpDummyAnim("Jump");
  script.TriggerKrutDummyAnim("Spin");
  // No frame runs after these calls, so the log never picks them up and the animators are read
  // directly.
  EXPECT_EQ(script.jumpDummyAnims->RecentTriggers(), Log{"Jump"});
  EXPECT_FLOAT_EQ(script.krutDummyAnims->GetFloat(level_4d_3_part2::kSpeedKey), 2.0f);
}

// In the real levels: every staged sequence is set going, then the arrows switch level while
// they wait; the next level plays on at full speed.
class StagedLevelTest : public testing_support::LevelSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(StagedLevelTest, ASwitchInTheMiddleOfEverySequenceLeavesTheGameRunning) {
  const int level = GetParam();
  // All three levels are opened, not just the one under test, because the switch lands on another
  // one that has to play too.
  for (int lvl = 1; lvl <= 3; ++lvl) {
    const std::string key = "level_button_" + std::to_string(lvl) + "_4";
    store_->SetInt(key + "level1parts", 8);
    for (int n = 1; n <= 8; ++n) store_->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
  }
  StartLevel(4, level);
  ASSERT_NE(DummyBallsSpawner::instance, nullptr);
  Seconds(15);  // balls reach the staged parts, whose sensors start the scripts by themselves
  if (auto* part1 = scene().FindObjectOfType<level_4d_2_part1>()) {
    EXPECT_GT(part1->leaverAnims->triggerCount(), 0);
  }
  if (auto* part2 = scene().FindObjectOfType<level_4d_3_part2>()) {
    EXPECT_GT(part2->dummyAnims->triggerCount(), 0);
  }
  int started = 0;
  // The null pointer only carries the script's type and is never dereferenced. A type absent from
  // the current level is skipped and not counted.
  auto each = [&](auto*&& dummyType, auto action) {
    using T = std::remove_pointer_t<std::decay_t<decltype(dummyType)>>;
    if (T* script = scene().FindObjectOfType<T>()) {
      action(*script);
      ++started;
    }
  };
  // Balls have already been arriving, so the script's count may be odd or even; two calls in a row
  // complete a pair either way. The part2 script lifts for any ball and needs one.
  each(static_cast<level_4d_2_part1*>(nullptr), [](auto& s) { s.AddBall(); s.AddBall(); });
  each(static_cast<level_4d_2_part5*>(nullptr), [](auto& s) { s.PushTachka(); });
  each(static_cast<level_4d_3_part2*>(nullptr), [](auto& s) { s.AddBall(); });
  each(static_cast<level_4d_3_part5*>(nullptr), [](auto& s) { s.AddBall(); s.AddBall(); });
  EXPECT_EQ(started, 2);  // two timed scripts on each staged level
  // Short enough to cut in on a waiting sequence: part1's levers, for one, move a full second
  // after the ball.
  Seconds(0.3);
  MultisceneController::instance->canSwitch = true;
  // Level 3 steps back and level 2 steps forward, so the test goes through both arrows.
  level == 3 ? MultisceneController::instance->MinusScene() : MultisceneController::instance->AddScene();
  Seconds(2);
  ASSERT_NE(DummyBallsSpawner::instance, nullptr);
  EXPECT_NE(CrossSceneData::Current().lvl, level);
  EXPECT_GT(engine::Time::timeScale(), 0.0f);
  // Read after the switch from the spawner then in place, so balls released before it cannot make
  // the check pass.
  const auto released = DummyBallsSpawner::instance->released;
  Seconds(5);
  EXPECT_GT(DummyBallsSpawner::instance->released, released);  // the next level plays
}

INSTANTIATE_TEST_SUITE_P(Island4, StagedLevelTest, ::testing::Values(2, 3));

}  // namespace
