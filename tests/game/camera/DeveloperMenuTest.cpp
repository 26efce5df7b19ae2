// The developer menu: only a --developer run has it, and each of its buttons does what it says
// with the values its fields hold, refusing values that do not parse.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/camera/CMController.h"
#include "game/economy/MoneyController.h"
#include "game/machine/LevelController.h"
#include "game/navigation/GameScenes.h"
#include "game/navigation/ResetDataConfirm.h"
#include "game/services/AdsController.h"
#include "game/services/AttributionAnalyticsManager.h"
#include "game/services/TreckEventsController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DeveloperMenuTest : public testing_support::LevelSceneFixture {
 protected:
  // The store is filled before the scene loads, so the level starts with one part open. The wait
  // ends as soon as the spawner has started, or after 120 frames, and one more frame runs after
  // it.
  void Start(bool developer) {
    store_->SetInt("level_button_1_1level1parts", 1);
    GameScenes::Register(*world, {.island = 1, .level = 1, .developer = developer});
    world->LoadSceneNow(GameScenes::kLoadingScene);
    for (int i = 0; i < 120 && !(BallsSpawner::instance && BallsSpawner::instance->started()); ++i) Frames(1);
    Frames(1);
  }
  // Dereferences the instance, which is null in a plain run, so it is for tests that called
  // Start(true).
  CMController& menu() { return *CMController::instance; }
  BigInteger& money() { return MoneyController::instance->money; }
};

TEST_F(DeveloperMenuTest, APlainRunHasNoMenu) {
  Start(false);
  EXPECT_EQ(CMController::instance, nullptr);
  EXPECT_EQ(scene().Find("DeveloperCanvas"), nullptr);
  EXPECT_EQ(scene().Find("DevButton"), nullptr);
}

TEST_F(DeveloperMenuTest, TheDevButtonShowsAndHidesThePanelWithTheRemoteValues) {
  Start(true);
  ASSERT_NE(CMController::instance, nullptr);
  engine::GameObject& panel = *menu().uis.front();
  EXPECT_FALSE(panel.activeSelf());
  // Goes through the scene button's own onClick, so the wiring is tested as well as the toggle.
  // The next toggle calls TriggerUI directly.
  scene().Find("DevButton")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(panel.activeSelf());
  menu().TriggerUI();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(menu().lvlText->text, "1");
  EXPECT_NE(menu().abTestDebugText->text.find("\nis_map_to_show = "), std::string::npos);
  // Searching backwards from position 0 can match at the very start and nowhere else, so this
  // checks what the text begins with.
  EXPECT_EQ(menu().abTestDebugText->text.rfind("Segment = ", 0), 0u);
}

TEST_F(DeveloperMenuTest, TheLevelFieldStaysWithinTheIslandsLevels) {
  Start(true);
  const int count = LevelController::instance->levelsCount;
  menu().ChangeLvl(false);
  EXPECT_EQ(menu().lvlText->text, "1");
  // Starting from 1, count + 2 steps up would reach count + 3 if nothing stopped the field at the
  // last level.
  for (int i = 0; i < count + 2; ++i) menu().ChangeLvl(true);
  EXPECT_EQ(menu().lvlText->text, std::to_string(count));
  menu().SwitchLevel();
  EXPECT_EQ(LevelController::instance->lvl, 1) << "choosing a level does not leave this one";
}

TEST_F(DeveloperMenuTest, MoneyIsAddedAndWithdrawnButNeverBelowZeroAndBadAmountsChangeNothing) {
  Start(true);
  menu().moneyText->text = "5000";
  const BigInteger before = money();
  menu().ChengeMoney(true);
  EXPECT_EQ(money(), before + 5000);
  // The balance is now before + 5000, so this asks for 994999 more than there is. The result has
  // to stop at zero.
  menu().moneyText->text = (before + 999999).ToString();
  menu().ChengeMoney(false);
  EXPECT_EQ(money(), BigInteger(0));
  for (const char* bad : {"12ab", "", "-300"}) {
    menu().moneyText->text = bad;
    // A refused amount must leave a trace: exactly one new log line, with the balance still at the
    // zero reached above. The empty string and the negative number are refused like the malformed
    // one.
    const std::size_t lines = logLines.size();
    menu().ChengeMoney(true);
    EXPECT_EQ(money(), BigInteger(0)) << bad;
    EXPECT_EQ(logLines.size(), lines + 1) << bad;
  }
  menu().AddInfMoney();
  // Compared as text because 330 digits are past the range of a double, which ends near 1.8e308.
  EXPECT_EQ(money().ToString(), std::string(330, '9'));
}

TEST_F(DeveloperMenuTest, ColoursPaintTheSkyAndQueueForTheNextBalls) {
  Start(true);
  menu().colorText->text = "4DA6FF";
  menu().ApplyColor();
  // A copy, not a reference, so it still holds the accepted colour when the bad input is tried at
  // the end. The hex pair 4D is 77, so red is 77 / 255, about 0.302.
  const engine::Color sky = engine::Camera::main()->backgroundColor;
  EXPECT_NEAR(sky.b, 1.0f, 1e-3f);
  EXPECT_NEAR(sky.r, 0x4D / 255.0f, 1e-3f);
  menu().colorsQueueNumText->text = "3";
  menu().AddColorsToQueue();
  EXPECT_EQ(menu().colorsQueue.size(), 3u);
  // The label with the queue's length is checked after a frame has run, while the queue itself is
  // checked straight after the call.
  Frames(1);
  EXPECT_EQ(menu().colorQueueText->text, "3");
  BallsSpawner& spawner = *BallsSpawner::instance;
  const int released = spawner.released;
  // Waits for the release counter to move, for at most 600 frames. The assert after it guards
  // lastBall, which would otherwise be read without a new ball having come out.
  for (int i = 0; i < 600 && spawner.released == released; ++i) Frames(1);
  ASSERT_GT(spawner.released, released);
  EXPECT_NEAR(spawner.lastBall->GetComponent<Ball>()->color.r, 0x4D / 255.0f, 1e-3f) << "the next ball takes the queue's colour";
  EXPECT_EQ(menu().colorsQueue.size(), 2u);
  // Text that is not a colour must leave both the sky and the two colours still queued as they
  // were.
  menu().colorText->text = "nope";
  menu().ApplyColor();
  menu().AddColorsToQueue();
  EXPECT_EQ(engine::Camera::main()->backgroundColor.b, sky.b);
  EXPECT_EQ(menu().colorsQueue.size(), 2u);
}

TEST_F(DeveloperMenuTest, RewardedRequestTestEventAndCameraSwitches) {
  Start(true);
  const int requests = AdsController::instance->cmrvRequests;
  menu().TriggreRV();
  EXPECT_EQ(AdsController::instance->cmrvRequests, requests + 1);
  menu().TestEvent();
  ASSERT_NE(AttributionAnalyticsManager::instance, nullptr);
  ASSERT_FALSE(AttributionAnalyticsManager::instance->tracked.empty());
  EXPECT_EQ(AttributionAnalyticsManager::instance->tracked.back(), "test_event_cm");
  // Keeps the camera that was in use at the start, so that switching each extra camera off can be
  // checked to bring back this same object and not just some other one.
  engine::Camera* machine = engine::Camera::main();
  menu().TriggerTopCam();
  EXPECT_EQ(engine::Camera::main()->gameObject().name(), "TopCamera");
  menu().TriggerTopCam();
  EXPECT_EQ(engine::Camera::main(), machine);
  menu().EnableDisableBallCam();
  EXPECT_EQ(engine::Camera::main()->gameObject().name(), "ThirdPersonCamera");
  menu().EnableDisableBallCam();
  EXPECT_EQ(engine::Camera::main(), machine);
}

TEST_F(DeveloperMenuTest, TheResetWipesOnlyOnASecondPressWhileTheMenuStaysOpen) {
  Start(true);
  engine::GameObject& panel = *menu().uis.front();
  auto* reset = panel.GetComponent<ResetDataConfirm>();
  ASSERT_NE(reset, nullptr);
  ASSERT_NE(reset->label, nullptr);
  // A witness value: it has to survive single presses and disappear with the confirmed one.
  store_->SetString("gems", "777");
  menu().TriggerUI();
  reset->Press();
  EXPECT_EQ(reset->label->text, reset->confirmText);
  menu().TriggerUI();  // closed in between: the next press asks again
  menu().TriggerUI();
  // The first press armed the reset, but closing the menu disarmed it, so this press asks again
  // and the gems stay. The press after it, with the menu still open, is the one that wipes.
  reset->Press();
  EXPECT_EQ(store_->GetString("gems"), "777");
  // The address is kept just for comparison, to tell the reloaded scene from this one after two
  // frames.
  const engine::Scene* before = &scene();
  reset->Press();
  EXPECT_FALSE(store_->HasKey("gems"));
  EXPECT_EQ(store_->GetInt("CheckNum", 0), 1) << "the wiped save is not taken for an old version's";
  Frames(2);
  EXPECT_NE(&scene(), before) << "the level starts afresh";
  EXPECT_EQ(scene().name(), "GAME");
}

}  // namespace
