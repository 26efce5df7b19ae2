/*
 * Drives the star wallet in a small scene built by hand, with stored counts under "stars" plus the
 * currency id. The wallet holds two numbers: currStars changes as soon as stars are added or
 * spent, while starsToDisplay catches up as flying icons land. Tests seed the store before
 * StartLevel, because the counts are loaded while the scene starts, and then move time forward to
 * let icons arrive.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DropUIItem.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/CurrentCurrencyId.h"
#include "game/economy/GemsController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/ui/Vibrotap.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace {
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Builds the wallet with its rows and icon templates and counts its change events. The pointers
// refer to objects the scene owns, and they are null until StartLevel has run.
class StarsWalletTest : public testing_support::WorldFixture {
 protected:
  // A level scene paying in `currencyId`, with the star bar's four rows and icon templates.
  void StartLevel(int currencyId) {
    auto& session = scene().CreateObject("session").AddComponent<CrossSceneData>();
    // The lookup yields an empty optional for an unknown id, so currencyId must be 0 to 3.
    session.currency = *CurrencySettings::BuiltIn().GetCurrencyByID(currencyId);
    auto& root = scene().CreateObject("bar");
    // Kept inactive while the fields are filled in, so that the components wake with all of their
    // references set.
    root.SetActive(false);
    wallet = &root.AddComponent<StarsBarControlle>();
    // The wallet keeps only a pointer to the catalogue; being static, it outlives every scene that
    // uses it.
    static const CurrencySettings catalogue = CurrencySettings::BuiltIn();
    wallet->currencySettings = &catalogue;
    wallet->barAnims = &root.AddComponent<engine::Animator>();
    auto& rows = scene().CreateObject("rows", &root.transform());
    wallet->barParent = &rows.transform();
    for (int i = 0; i < 4; ++i) {
      auto& row = scene().CreateObject("row" + std::to_string(i), &rows.transform());
      auto& bar = row.AddComponent<StarBar>();
      bar.countText = &row.AddComponent<engine::Text>();
      bar.starImg = &row.AddComponent<engine::Image>();
    }
    icons = &scene().CreateObject("icons", &root.transform());
    wallet->flyGem = &Template("currentStar");
    // Four star templates and the gem template make five permanent children of icons, a number the
    // last test relies on.
    for (int i = 0; i < 4; ++i) wallet->flyStars.push_back(&Template("star" + std::to_string(i)));
    auto& target = scene().CreateObject("target", &root.transform());
    target.transform().localPosition = {0, 100, 0};
    wallet->gemTransform = &target.transform();
    wallet->gemSpawnRadius = 5;
    gems = &root.AddComponent<GemsController>();
    vibrotap = &root.AddComponent<Vibrotap>();
    root.SetActive(true);
    Frames(1);
    // Subscribed after the first frame, so events raised during start-up are not counted.
    wallet->onStarsCountChange.Subscribe([this] { ++changes; });
  }
  engine::GameObject& Template(const std::string& name) {
    auto& icon = scene().CreateObject(name, &icons->transform());
    // Switched off before the item is added, so a template does not start flying by itself. The
    // flight takes half a second, which is why tests wait 0.6.
    icon.SetActive(false);
    icon.AddComponent<DropUIItem>().flyTime = 0.5f;
    return icon;
  }
  // The icons in flight and what each carries.
  std::vector<int> Flying() const {
    std::vector<int> carried;
    for (const engine::Transform* t : icons->transform().children()) {
      const auto* item = t->gameObject().GetComponent<DropUIItem>();
      // Templates and landed icons are inactive, which leaves just the ones in the air.
      if (t->gameObject().activeSelf() && item) carried.push_back(item->collectCount.ToInt32());
    }
    return carried;
  }
  // A place is the position on screen, not a currency id, because the current currency's row is
  // moved to the front.
  std::string RowText(int place) const {
    return wallet->barParent->GetChild(place)->gameObject().GetComponent<engine::Text>()->text;
  }
  int RowCurrency(int place) const {
    return wallet->barParent->GetChild(place)->gameObject().GetComponent<StarBar>()->currencyID;
  }

  StarsBarControlle* wallet = nullptr;
  GemsController* gems = nullptr;
  Vibrotap* vibrotap = nullptr;
  engine::GameObject* icons = nullptr;
  int changes = 0;
};

TEST_F(StarsWalletTest, FirstStartShowsZeroEverywhereWithTheCurrentRowFirst) {
  StartLevel(2);
  EXPECT_EQ(wallet->currID, 2);
  EXPECT_EQ(CurrentCurrencyId(), 2);
  EXPECT_EQ(wallet->currBar->currencyID, 2);
  // The current currency comes first and the others follow by rising id.
  const int order[] = {2, 0, 1, 3};
  for (int place = 0; place < 4; ++place) {
    EXPECT_EQ(RowCurrency(place), order[place]) << place;
    EXPECT_EQ(RowText(place), "0") << place;
  }
  EXPECT_EQ(wallet->starBars[3]->starImg->sprite, engine::Sprites::Get("star_3"));
}

TEST_F(StarsWalletTest, StoredCountsLoadIntoTheirRows) {
  store_->SetString("stars1", "1500");
  store_->SetString("stars3", "7");
  StartLevel(1);
  EXPECT_EQ(wallet->currStars, 1500);
  EXPECT_EQ(wallet->starsToDisplay, 1500);
  EXPECT_EQ(RowText(0), "1,5K");
  EXPECT_EQ(RowText(3), "7");
}

TEST_F(StarsWalletTest, AddedStarsShowAsTheirIconsLand) {
  store_->SetString("stars0", "3");
  StartLevel(0);
  wallet->AddStar(BigInteger(10));
  EXPECT_EQ(wallet->currStars, 13);
  EXPECT_EQ(store_->GetString("stars0"), "13");
  // One call raises one event, however many icons it launches.
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(Flying(), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
  // The balance and the store already say 13, but the label waits for the icons.
  EXPECT_EQ(RowText(0), "3");
  Seconds(0.6);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(wallet->starsToDisplay, 13);
  EXPECT_EQ(RowText(0), "13");
  // Each landing icon asks for one light tap.
  EXPECT_EQ(vibrotap->RequestCount(VibrotapKind::ImpactLight), 10);

  // Landed icons are reused, so a second batch of the same size creates no objects.
  const std::size_t objects = scene().objectCount();
  wallet->AddStar(BigInteger(10));
  EXPECT_EQ(scene().objectCount(), objects);  // the landed icons fly again
}

TEST_F(StarsWalletTest, LargeAmountsShareTwentyFiveIconsExactly) {
  StartLevel(0);
  struct Case {
    int amount;
    std::size_t icons;
  };
  // Up to 25 stars fly one per icon; beyond that 25 icons share them. For 30, five icons carry 2
  // and twenty carry 1.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{25, 25}, Case{26, 25}, Case{30, 25}, Case{100, 25}}) {
    wallet->AddStar(BigInteger(c.amount));
    const std::vector<int> carried = Flying();
    EXPECT_EQ(carried.size(), c.icons) << c.amount;
    int sum = 0;
    for (int n : carried) {
      sum += n;
      EXPECT_TRUE(n == c.amount / 25 || n == c.amount / 25 + 1) << c.amount << " carries " << n;
    }
    EXPECT_EQ(sum, c.amount);
    // Everything must land before the next case, or Flying would count icons of two amounts
    // together.
    Seconds(0.6);
  }
  wallet->AddStar(BigInteger(100));
  EXPECT_THAT(Flying(), Each(4));
}

TEST_F(StarsWalletTest, CustomStarsForAnotherCurrencyChangeOnlyItsRow) {
  StartLevel(2);
  wallet->AddCustomStars(0, BigInteger(5));
  EXPECT_EQ(store_->GetString("stars0"), "5");
  // With currency 2 in front, currency 0 sits at place 1.
  EXPECT_EQ(RowCurrency(1), 0);
  EXPECT_EQ(RowText(1), "5");
  EXPECT_EQ(RowText(0), "0");
  EXPECT_EQ(wallet->currStars, 0);
  EXPECT_EQ(changes, 0);
  // The row was updated at once, so the five icons carry zero; carrying stars would count them
  // twice.
  EXPECT_THAT(Flying(), ElementsAre(0, 0, 0, 0, 0));  // decoration only
}

TEST_F(StarsWalletTest, StarsAddedBesideTheWalletForItsOwnCurrencyAreNotLost) {
  StartLevel(2);
  wallet->AddCustomStars(2, BigInteger(5));
  StarsBarControlle::AddStars(2, BigInteger(3));
  StarsBarControlle::WithdrawStars(2, BigInteger(1));
  // The store holds 5 + 3 - 1 = 7 by now. Adding to an outdated count of 0 would write 1 and lose
  // those stars.
  wallet->AddStar(BigInteger(1));
  EXPECT_EQ(store_->GetString("stars2"), "8");
  EXPECT_EQ(wallet->currStars, 8);
}

TEST_F(StarsWalletTest, WithdrawShowsAtOnceAndStaticOperationsUseTheStore) {
  store_->SetString("stars0", "20");
  store_->SetString("stars3", "4");
  StartLevel(0);
  wallet->WithdrawStars(BigInteger(6));
  EXPECT_EQ(wallet->starsToDisplay, 14);
  EXPECT_EQ(RowText(0), "14");
  EXPECT_EQ(store_->GetString("stars0"), "14");
  EXPECT_EQ(changes, 1);
  // Holding exactly the price is enough; one star more is not.
  EXPECT_TRUE(StarsBarControlle::EnoughStars(3, BigInteger(4)));
  EXPECT_FALSE(StarsBarControlle::EnoughStars(3, BigInteger(5)));
  StarsBarControlle::WithdrawStars(3, BigInteger(4));
  EXPECT_EQ(StarsBarControlle::GetStarsCount(3), 0);
  EXPECT_EQ(StarsBarControlle::GetStarsCount(1), 0);  // never stored
  EXPECT_EQ(wallet->currStars, 14);
}

// Spending while stars are still flying in: the icons that land afterwards must not lift the
// shown count above what the player holds, or a part priced by the shown count would take the
// balance below zero.
TEST_F(StarsWalletTest, IconsLandingAfterASpendNeverShowMoreThanIsHeld) {
  StartLevel(0);
  wallet->AddStar(BigInteger(3));
  Seconds(0.6);
  wallet->AddStar(BigInteger(3));
  // The player holds 3 + 3 - 5 = 1 while three icons are still to land, so their arrival must stop
  // at 1 instead of adding 3.
  wallet->WithdrawStars(BigInteger(5));  // spent while three icons are in the air
  Seconds(0.6);
  EXPECT_EQ(wallet->currStars, 1);
  EXPECT_EQ(wallet->starsToDisplay, 1);
  EXPECT_EQ(RowText(0), "1");
}

TEST_F(StarsWalletTest, DamagedStoredCountReadsAsZeroWithOneLine) {
  // A number with a stray character reads as zero, not as its leading 12, and the log line names
  // the key.
  store_->SetString("stars0", "12x");
  StartLevel(0);
  EXPECT_EQ(wallet->currStars, 0);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_THAT(logLines[0], HasSubstr("stars0"));
}

TEST_F(StarsWalletTest, PopupTogglesBetweenOpenAndClose) {
  StartLevel(0);
  wallet->TriggerPopup();
  EXPECT_TRUE(wallet->isPopupEnabled);
  wallet->TriggerPopup();
  EXPECT_FALSE(wallet->isPopupEnabled);
  EXPECT_THAT(wallet->barAnims->RecentTriggers(), ElementsAre("Open", "Close"));
}

TEST_F(StarsWalletTest, GemIconsLandOnTheGemsLabelAndInstantFlightsLandAtOnce) {
  StartLevel(0);
  auto& gem = Template("gem");
  auto& item = *gem.GetComponent<DropUIItem>();
  // The type routes the landing to the gems label instead of the star bar.
  item.type = DropUIItem::Type::Crystall;
  // With no flight time the icon lands during activation, before any frame has run.
  item.flyTime = 0;
  item.collectCount = BigInteger(3);
  gem.SetActive(true);  // an unpooled icon: lands and goes away
  EXPECT_EQ(gems->gemsToDisplay, 3);
  // The landed icon is gone from its parent once a frame has passed.
  Frames(1);
  EXPECT_EQ(icons->transform().childCount(), 5);  // the templates only

  wallet->AddStar(BigInteger(2));
  // The last child is one of the two icons just launched. Switching it off cancels its landing, so
  // its star never reaches the shown count.
  icons->transform().GetChild(icons->transform().childCount() - 1)->gameObject().SetActive(false);
  Seconds(0.6);
  EXPECT_EQ(wallet->starsToDisplay, 1);  // the icon switched off in flight never landed
}

}  // namespace
