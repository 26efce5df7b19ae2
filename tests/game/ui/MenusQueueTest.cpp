/*
 * Plays the popup queue frame by frame: popups go in through AddMenu while inactive, and the
 * frames run afterwards decide which one is shown. Closing a popup is played by SetActive(false),
 * after which the next frame may bring up the following entry. The last test stands apart: it
 * needs no world and calls Awake directly on a TutorController.
 */
#include "game/ui/MenusQueueController.h"
#include "game/ui/TutorController.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class MenusQueueTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    queue = &scene().CreateObject("queue").AddComponent<MenusQueueController>();
    a = &Popup("a");
    b = &Popup("b");
  }
  // Made inactive, so a popup found active later was shown by the queue.
  engine::GameObject& Popup(const char* name, engine::Transform* parent = nullptr) {
    auto& popup = scene().CreateObject(name, parent);
    popup.SetActive(false);
    return popup;
  }

  MenusQueueController* queue = nullptr;
  engine::GameObject* a = nullptr;
  engine::GameObject* b = nullptr;
};

TEST_F(MenusQueueTest, QueuedPopupsShowOneAtATime) {
  queue->AddMenu(*a);
  queue->AddMenu(*b);
  EXPECT_FALSE(a->activeSelf());  // shown by the queue, not by the call
  Frames(1);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  Frames(10);
  EXPECT_FALSE(b->activeSelf());
  a->SetActive(false);
  Frames(1);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(queue->lastMenu, b);
}

TEST_F(MenusQueueTest, APopupUnderAnInactiveParentIsSkippedAtOnce) {
  auto& closedScreen = Popup("closedScreen");
  auto& hidden = Popup("hidden", &closedScreen.transform());
  queue->AddMenu(hidden);
  queue->AddMenu(*a);
  Frames(1);
  // Its own flag is set, yet the inactive parent keeps it off the screen, so it must not hold up
  // a, which shows in the same frame.
  EXPECT_TRUE(hidden.activeSelf());
  EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(MenusQueueTest, AnUnqueuedScreenDoesNotHoldTheQueue) {
  auto& shop = Popup("shop");
  shop.SetActive(true);
  queue->AddMenu(*a);
  Frames(1);
  EXPECT_TRUE(a->activeSelf());
}

TEST_F(MenusQueueTest, ThePopupQueuedTwiceShowsAgainAfterItCloses) {
  queue->AddMenu(*a);
  queue->AddMenu(*a);
  Frames(1);
  a->SetActive(false);
  Frames(1);
  EXPECT_TRUE(a->activeSelf());
  a->SetActive(false);
  // Both entries are used up by now, so further frames must not bring a back.
  Frames(3);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(queue->queue.empty());
}

TEST(TutorControllerTest, EveryNewSceneStartsWithNoStepInProgress) {
  TutorController::onTutor = true;
  TutorController tutor;
  tutor.Awake();
  EXPECT_FALSE(TutorController::onTutor);
}

}  // namespace
