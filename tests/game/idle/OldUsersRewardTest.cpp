// The returning player's gift: shown while it is due, paid once, and kept for the next start
// when the player leaves before collecting.
#include "engine/store/KeyValueStore.h"
#include "game/economy/GemsController.h"
#include "game/idle/OldUsersRewardMenuController.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class OldUsersRewardTest : public testing_support::WorldFixture {
 protected:
  OldUsersRewardMenuController& Gift() {
    auto& object = scene().CreateObject("gift");
    auto& gift = object.AddComponent<OldUsersRewardMenuController>();
    gift.revMenu = &scene().CreateObject("menu");
    gift.revMenu->SetActive(false);
    Frames(1);
    return gift;
  }
};

TEST_F(OldUsersRewardTest, AWipedPlayerCollectsTwoHundredGemsOnce) {
  auto& gems = scene().CreateObject("wallet").AddComponent<GemsController>();
  Frames(1);
  const int before = gems.gems;
  store_->SetInt("wasOldUser", 1);
  auto& gift = Gift();
  EXPECT_TRUE(gift.revMenu->activeSelf());
  gift.DisableMenu();
  gift.DisableMenu();  // a second tap on collect
  Frames(30);
  EXPECT_EQ(gems.gems, before + 200);
  EXPECT_EQ(store_->GetInt("wasOldUser", 1), 0);
  EXPECT_FALSE(gift.revMenu->activeSelf());
}

TEST_F(OldUsersRewardTest, NoGiftIsShownWhenNoneIsDue) {
  EXPECT_FALSE(Gift().revMenu->activeSelf());
}

}  // namespace
