// The shop: free gems on a cooldown, the one-time social-page gift, and money for gems.
#include "engine/services/UrlOpener.h"
#include "game/balls/FlyCoinController.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/ui/ShopController.h"
#include "game/ui/ShopGems.h"
#include "game/ui/ShopGoods.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class ShopTest : public testing_support::LevelSceneFixture {
 protected:
  ShopTest() { engine::SetUrlOpener(&opener); }
  ~ShopTest() override {
    // The world goes first, so no scene object is left to use the opener once it is withdrawn.
    world.reset();
    engine::SetUrlOpener(nullptr);
  }
  // Has to run first in each test, since it fills shop, gems and goods; until then they are null.
  void Open(int tab) {
    StartLevel();
    shop = ShopController::instance;
    shop->EnableMenu(tab);
    Seconds(0.5);
    gems = shop->menu->GetComponentInChildren<ShopGems>(true);
    goods = ShopGoods::instance;
  }
  int Gems() const { return GemsController::instance->gems; }

  engine::RecordingUrlOpener opener;
  ShopController* shop = nullptr;
  ShopGems* gems = nullptr;
  ShopGoods* goods = nullptr;
};

TEST_F(ShopTest, FreeGemsComeOncePerCooldown) {
  Open(ShopController::kGemsTab);
  Seconds(1.1);
  ASSERT_TRUE(gems->freeButt->interactable);
  const int before = Gems();
  gems->GetFreeGems();
  EXPECT_EQ(Gems(), before + gems->freeCountValue);
  Seconds(1.1);
  EXPECT_FALSE(gems->freeButt->interactable);
  // Called directly, past the disabled button, so the method itself has to refuse during the
  // cooldown.
  gems->GetFreeGems();
  EXPECT_EQ(Gems(), before + gems->freeCountValue);
}

TEST_F(ShopTest, TheSocialPageGiftIsGivenOnce) {
  Open(ShopController::kGemsTab);
  const int before = Gems();
  gems->RefToInstagram();
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(Gems(), before);  // a second later
  Seconds(1.1);
  EXPECT_EQ(Gems(), before + 20);
  EXPECT_FALSE(gems->instagrammButton->activeSelf());
  // The button is hidden by now, but a direct call must not pay the 20 gems again either.
  gems->RefToInstagram();
  Seconds(1.1);
  EXPECT_EQ(Gems(), before + 20);
  EXPECT_EQ(store_->GetInt("instagram_refed"), 1);
}

TEST_F(ShopTest, MoneyForGemsPaysTheOfferAsShownOrSendsThePlayerToTheGems) {
  Open(ShopController::kGoodsTab);
  OnlineRevenueController::instance->totalRevenue = BigInteger(1000);
  goods->UpdateMoney();
  const BigInteger offer = goods->moneyVal;
  // The offer is worked out from the revenue at the time of UpdateMoney: 1000 * 20 * 3 = 60000,
  // times moneyMul. Raising the revenue to 5000 afterwards leaves moneyVal alone.
  EXPECT_EQ(offer, BigInteger(1000) * 20 * goods->moneyMul * 3);
  OnlineRevenueController::instance->totalRevenue = BigInteger(5000);  // the offer as shown stands

  // One gem short of the price of 25, so nothing is paid or taken and the shop turns to the gems
  // tab.
  GemsController::instance->gems = 24;
  const BigInteger money = MoneyController::instance->money;
  goods->PurchaseMoney();
  EXPECT_EQ(MoneyController::instance->money, money);
  EXPECT_EQ(Gems(), 24);
  EXPECT_EQ(shop->switchButtons->currButt, ShopController::kGemsTab);

  // Now the price is covered: 30 - 25 leaves 5, and the money grows by exactly the stored offer.
  // The shop then closes and revMenu comes up within a second.
  GemsController::instance->gems = 30;
  goods->PurchaseMoney();
  EXPECT_EQ(MoneyController::instance->money, money + offer);
  EXPECT_EQ(Gems(), 5);
  Seconds(1);
  EXPECT_FALSE(shop->menu->activeInHierarchy());
  EXPECT_TRUE(FlyCoinController::instance->revMenu->activeInHierarchy());
}

}  // namespace
