/*
 * Covers the money and gem wallets of a level scene, the currency catalogue and the components
 * that paint currency icons. Balances are stored per currency, as in "0money", and earned totals
 * per island and level, as in "1_2totalMoney". The live money wallet keeps its changes in memory
 * until the store commits, while the static operations go straight to the store. Stored values
 * must be seeded before StartLevel, which wakes the wallets.
 */
#include "engine/render/ParticleRenderer.h"
#include "engine/ui/Image.h"
#include "game/bonuses/DreamControler.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/CurrencySpriteSet.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/SetCurrencySpriteByID.h"
#include "game/economy/SetParticleCurrencySprite.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

namespace {
using ::testing::HasSubstr;

// Holds the wallets that StartLevel creates. The scene owns them, so the pointers must not be used
// once the world has been reset.
class WalletTest : public testing_support::WorldFixture {
 protected:
  // A session on `island`/`lvl` paying in currency `currencyId`, then a level scene's wallets.
  void StartLevel(int island, int lvl, int currencyId, bool restart = false) {
    auto& session = scene().CreateObject("session").AddComponent<CrossSceneData>();
    session.world = island;
    session.SetLevel(lvl);
    // Only ids 0 to 3 have an entry; for others the lookup gives an empty optional, which must not
    // be dereferenced.
    session.currency = *CurrencySettings::BuiltIn().GetCurrencyByID(currencyId);
    session.restart = restart;
    auto& wallets = scene().CreateObject("wallets");
    wallets.SetActive(false);  // fields first, then wake, as a scene builder does
    money = &wallets.AddComponent<MoneyController>();
    money->startMoney = BigInt(BigInteger(500));
    money->moneyText = &scene().CreateObject("moneyText").AddComponent<engine::Text>();
    gems = &wallets.AddComponent<GemsController>();
    gems->startGems = 25;
    gems->gemsText = &scene().CreateObject("gemsText").AddComponent<engine::Text>();
    dream = &scene().CreateObject("dream").AddComponent<DreamControler>();
    wallets.SetActive(true);
    Frames(1);
    // Subscribed once the wallets have started, so moneyEvents counts just what a test does
    // itself.
    money->onMoneyChanged.Subscribe([this] { ++moneyEvents; });
  }

  MoneyController* money = nullptr;
  GemsController* gems = nullptr;
  DreamControler* dream = nullptr;
  int moneyEvents = 0;
};

TEST_F(WalletTest, NewPlayerStartsWithStartMoneyAndNothingEarned) {
  StartLevel(1, 1, 0);
  EXPECT_EQ(money->money, 500);
  // The starting balance is a gift and does not count as earned.
  EXPECT_EQ(money->TotalMoney(), 0);
  // Amounts are in hundredths, so 500 shows as 5.
  EXPECT_EQ(money->moneyText->text, "5");
  EXPECT_EQ(gems->gems, 25);
  EXPECT_EQ(gems->gemsText->text, "25");
}

// Payments reach the store's text at its next commit (every half second, and when the scene
// ends), the label at the frame's end.
TEST_F(WalletTest, AddAndWithdrawReachTheStoreAtItsCommitAndWithdrawKeepsTheEarnedTotal) {
  StartLevel(1, 2, 0);
  money->AddMoney(BigInteger(123456));
  Frames(1);
  // 500 + 123456 = 123956 hundredths, or 1239.56 coins, cut to three digits.
  EXPECT_EQ(money->moneyText->text, "1,23K");
  store_->Commit();
  EXPECT_EQ(store_->GetString("0money"), "123956");
  EXPECT_EQ(store_->GetString("1_2totalMoney"), "123456");
  money->WithdrawMoney(BigInteger(100000));
  EXPECT_EQ(money->money, 23956);
  EXPECT_EQ(money->TotalMoney(), 123456);
  EXPECT_EQ(moneyEvents, 2);
  // Exactly the balance is affordable; one hundredth more is not.
  EXPECT_TRUE(money->EnoughtMoney(BigInteger(23956)));
  EXPECT_FALSE(money->EnoughtMoney(BigInteger(23957)));
  Seconds(0.6);
  EXPECT_EQ(store_->GetString("0money"), "23956");
  money->AddMoney(BigInteger(44));
  // Ends the scene without waiting for a commit. From here on only the store may be read, as the
  // wallet no longer exists.
  world.reset();
  EXPECT_EQ(store_->GetString("0money"), "24000") << "the scene's end writes what the wallet holds";
}

// The earned total is derived from the balance's movement and folded at each commit; whatever
// order payments, purchases, commits and set-ups come in, it is the sum of the additions.
TEST_F(WalletTest, EarnedTotalIsTheSumOfAdditionsAcrossWithdrawalsCommitsAndSetUps) {
  StartLevel(1, 1, 0);
  // Far beyond 64 bits, so a total kept in a built-in integer would show up here.
  const BigInteger big = BigInteger::Pow(BigInteger(10), 80);
  BigInteger earned = 0;
  for (int round = 0; round < 3; ++round) {
    money->AddMoney(big);
    earned += big;
    money->WithdrawMoney(big / 2);
    EXPECT_EQ(money->TotalMoney(), earned);
    money->AddMoney(BigInteger(7));
    earned += 7;
    // Commits in the middle of one round only, so the total is checked both after folding and
    // while movements are still pending.
    if (round == 1) store_->Commit();
    // The amount passed is the wallet's own balance, which this very call brings down to zero.
    money->WithdrawMoney(money->money);  // spends everything
    EXPECT_EQ(money->TotalMoney(), earned);
    // Sets the balance without earning anything: a jump from 0 to 123 must not be taken for
    // income.
    money->SetBalance(BigInteger(123));  // not earned
    EXPECT_EQ(money->TotalMoney(), earned);
  }
  store_->Commit();
  EXPECT_EQ(store_->GetString("1_1totalMoney"), earned.ToString());
  EXPECT_EQ(store_->GetString("0money"), "123");
}

TEST_F(WalletTest, DreamingIgnoresAdditionsEntirely) {
  StartLevel(1, 1, 0);
  // While dreaming, a payment leaves no trace: no balance, no total, no event and no stored key.
  dream->isDreaming = true;
  money->AddMoney(BigInteger(1000));
  EXPECT_EQ(money->money, 500);
  EXPECT_EQ(money->TotalMoney(), 0);
  EXPECT_FALSE(store_->HasKey("0money"));
  EXPECT_FALSE(store_->HasKey("1_1totalMoney"));
  EXPECT_EQ(moneyEvents, 0);
}

TEST_F(WalletTest, ReplayDeletesOnlyTheLevelsOwnKeys) {
  // The first two keys belong to the level being replayed, currency 2 and island 3 level 2. The
  // others differ in currency or level and must survive.
  store_->SetString("2money", "999");
  store_->SetString("3_2totalMoney", "777");
  store_->SetString("0money", "111");
  store_->SetString("3_1totalMoney", "222");
  StartLevel(3, 2, 2, /*restart=*/true);
  // With its stored balance deleted, the level begins with the start money again, not with 999.
  EXPECT_EQ(money->money, 500);
  EXPECT_EQ(money->TotalMoney(), 0);
  EXPECT_EQ(store_->GetString("0money"), "111");
  EXPECT_EQ(store_->GetString("3_1totalMoney"), "222");
}

TEST_F(WalletTest, StaticOperationsTouchOnlyTheStore) {
  StartLevel(1, 1, 0);
  // A currency that was never stored counts as zero.
  EXPECT_EQ(MoneyController::GetMoneyByID(3), 0);
  MoneyController::AddMoney(3, BigInteger(70));
  MoneyController::WithdrawMoney(3, BigInteger(20));
  EXPECT_EQ(store_->GetString("3money"), "50");
  MoneyController::AddMoney(0, BigInteger(1));  // the live currency: the wallet does not see it
  EXPECT_EQ(money->money, 500);
  EXPECT_EQ(moneyEvents, 0);
}

// Text the game never writes for an amount: reported, read as 0, kept aside, and the keys after
// it are read all the same.
TEST_F(WalletTest, BadStoredBalanceReadsAsZeroWithoutCostingTheEarnedTotal) {
  // -5 is a well-formed number, but a balance may not be negative, so it is handled like
  // unreadable text.
  for (const char* bad : {"abc", "", "1e999", "+5", " 5", "-5", "12x4"}) {
    SCOPED_TRACE(std::string("balance \"") + bad + "\"");
    // Passes share one store and one log, so both are emptied first; otherwise keys from the
    // previous text would remain.
    store_->DeleteAll();
    logLines.clear();
    store_->SetString("0money", bad);
    store_->SetString("1_1totalMoney", "98765");
    StartLevel(1, 1, 0);
    EXPECT_EQ(money->money, 0);
    EXPECT_EQ(money->TotalMoney(), 98765);
    // Stops the test if nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_THAT(logLines[0], HasSubstr("0money"));
    money->AddMoney(BigInteger(100));
    store_->Commit();
    // The rejected text moves to a key of its own, so the new balance does not destroy it.
    EXPECT_EQ(store_->GetString("0money.unreadable"), bad);
    // The total was readable and goes on from its stored value: 98765 + 100.
    EXPECT_EQ(store_->GetString("1_1totalMoney"), "98865");
  }
}

TEST_F(WalletTest, NegativeEarnedTotalAndGemsReadAsZero) {
  store_->SetString("0money", "700");
  store_->SetString("1_1totalMoney", "-40");
  store_->SetInt("gems", -100);
  StartLevel(1, 1, 0);
  EXPECT_EQ(money->money, 700);
  EXPECT_EQ(money->TotalMoney(), 0);
  EXPECT_EQ(gems->gems, 0);
  // One line each for the total and the gems; the valid balance is not reported.
  EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(WalletTest, GemsShownLagUntilIconsLandButWithdrawShowsAtOnce) {
  StartLevel(1, 1, 0);
  gems->WithdrawGems(BigInteger(10));
  EXPECT_EQ(gems->gems, 15);
  EXPECT_EQ(GemsController::GetCount(), 15);
  EXPECT_EQ(gems->gemsText->text, "15");
  // Changes the stored count at once but leaves the label at 15, because the icons have yet to
  // arrive.
  gems->AddGems(BigInteger(10));
  EXPECT_EQ(GemsController::GetCount(), 25);
  EXPECT_EQ(gems->gemsText->text, "15");
  // Each call stands for one landed icon and raises only the shown number.
  for (int i = 0; i < 10; ++i) gems->AddVisualGems(BigInteger(1));
  EXPECT_EQ(gems->gemsText->text, "25");
}

TEST_F(WalletTest, GemAmountBeyondIntRangeIsNotApplied) {
  StartLevel(1, 1, 0);
  EXPECT_THROW(gems->AddGems(BigInteger::Parse("3000000000")), std::overflow_error);
  // This amount fits an int by itself, but adding it to the 25 gems held does not. The sum has to
  // be checked before anything changes.
  EXPECT_THROW(gems->AddGems(BigInteger(2147483647)), std::overflow_error);
  EXPECT_EQ(gems->gems, 25);
  EXPECT_EQ(GemsController::GetCount(), 0);  // never written
}

TEST(CurrencySettingsTest, IdsOfTypesAndCopiesOfEntries) {
  struct Case {
    int type;
    int id;
  };
  // Types outside 0 to 3 fall back to currency 0, unlike GetCurrencyByID, which returns nothing
  // for an unknown id.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}, Case{-1, 0}}) {
    EXPECT_EQ(CurrencySettings::GetCurrencyIdByType(c.type), c.id) << "type " << c.type;
  }
  const CurrencySettings settings = CurrencySettings::BuiltIn();
  EXPECT_FALSE(settings.GetCurrencyByID(4).has_value());
  EXPECT_FALSE(settings.GetCurrencyByID(-1).has_value());
  auto copy = settings.GetCurrencyByID(2);
  ASSERT_TRUE(copy.has_value());
  // The lookup hands out a copy, so editing it must leave the catalogue as it was.
  copy->key = "changed";
  EXPECT_EQ(settings.thirdCurrency.key, "currency2");
}

TEST_F(WalletTest, IconBehavioursPaintTheCurrentCurrency) {
  auto& session = scene().CreateObject("session").AddComponent<CrossSceneData>();
  session.currency = *CurrencySettings::BuiltIn().GetCurrencyByID(2);

  auto& coin = scene().CreateObject("coin");
  // Inactive until its type is set, because this component paints as it wakes: the sprite is
  // checked before any frame runs.
  coin.SetActive(false);
  auto& coinImage = coin.AddComponent<engine::Image>();
  coin.AddComponent<CurrencySpriteSet>().type = CurrencyIconType::Ore;
  coin.SetActive(true);
  EXPECT_EQ(coinImage.sprite, session.currency.ore);

  auto& byId = scene().CreateObject("byId");
  auto& byIdImage = byId.AddComponent<engine::Image>();
  auto& picker = byId.AddComponent<SetCurrencySpriteByID>();
  // The sprites are indexed by currency id, so currency 2 picks the third, "c".
  for (const char* name : {"a", "b", "c", "d"}) picker.sprites.push_back(engine::Sprites::Get(name));

  auto& particles = scene().CreateObject("particles");
  auto& renderer = particles.AddComponent<engine::ParticleRenderer>();
  particles.AddComponent<SetParticleCurrencySprite>().type = CurrencyIconType::Star;

  // This object was active all along and its list was filled after the component was added, so
  // painting has to wait for the first frame.
  EXPECT_EQ(byIdImage.sprite, nullptr);
  Frames(1);
  EXPECT_EQ(byIdImage.sprite, engine::Sprites::Get("c"));
  EXPECT_EQ(renderer.material->mainTexture, session.currency.star);
}

}  // namespace
