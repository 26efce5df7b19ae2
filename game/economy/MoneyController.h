#pragma once
// MoneyController: the money wallet of the current island's currency, in hundredths of a coin.
//
// `money` is the balance; TotalMoney() is what the current level has earned since it was first
// started or last replayed (only additions count), which drives the level's progress. A payment
// is one addition and a mark: the earned total is not added to per payment but derived from
// the balance's movement since the last fold (earned = balance gained + amounts withdrawn), and
// folded back into a stored value whenever the store commits (every half second, and on every
// scene load, pause and quit). The decimal text of both amounts is written at that commit and
// the label refreshed once a frame, so leaving the scene loses nothing and a ball's payment
// costs little more than one addition. Because the total is derived from the balance, the
// balance changes only through this class (AddMoney, WithdrawMoney, SetBalance).
// The static operations touch only the store, never the live wallet.
#include "engine/store/KeyValueStore.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInt.h"
#include "game/economy/BigInteger.h"
#include "game/economy/CurrencySettings.h"
#include "game/economy/IncomeLedger.h"

class AmountCounter;

#include <string>

class MoneyController : public engine::Behaviour<MoneyController>, public engine::KeyValueStore::DeferredWriter {
 public:
  static inline MoneyController* instance = nullptr;
  // Told of every payment when a tool installs one; the game runs without.
  static inline IncomeLedger* ledger = nullptr;

  BigInt startMoney;
  engine::Text* moneyText = nullptr;
  AmountCounter* moneyCounter = nullptr;  // counts the label to each balance when set
  BigInteger money;  // read freely; written only through the members below
  const CurrencySettings* currencySettings = &CurrencySettings::Default();
  engine::Event<> onMoneyChanged;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void WriteDeferred(engine::KeyValueStore& store) override;

  void AddMoney(const BigInteger& amount, MoneySource source = MoneySource::Other);
  void WithdrawMoney(const BigInteger& amount);
  // Puts the balance at `amount` without counting it as earned (set-ups and tools).
  void SetBalance(const BigInteger& amount);
  const BigInteger& TotalMoney() const;
  bool EnoughtMoney(const BigInteger& amount) const { return money >= amount; }
  void SetMoneyText();
  void ResetAllMoney();

  static BigInteger GetMoneyByID(int id);
  static void AddMoney(int id, const BigInteger& amount);
  static void WithdrawMoney(int id, const BigInteger& amount);

  static std::string MoneyKey(int currencyId);
  static std::string TotalMoneyKey(int world, int lvl);

 private:
  void SaveMoney();
  void SaveTotalMoney();
  void Changed();
  [[gnu::noinline]] void RaiseChanged();
  void MarkPending();
  void Fold();
  void ResetFold(const BigInteger& total);

  // The earned total as of the last fold, the balance then, and what was withdrawn since.
  BigInteger totalAtFold_;
  BigInteger moneyAtFold_;
  BigInteger withdrawnSinceFold_;
  mutable BigInteger totalCache_;
  mutable bool totalCacheValid_ = false;
  bool moneyDirty_ = false;
  bool totalDirty_ = false;
  bool labelDirty_ = false;
  engine::KeyValueStore* pendingIn_ = nullptr;  // the store this wallet is marked pending in

  std::string moneyKey_;
  std::string totalMoneyKey_;
  std::string scratch_;  // decimal text on its way to the store, reused between payments
};
