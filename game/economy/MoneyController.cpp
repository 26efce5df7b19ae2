/*
 * Holds the live balance and brings it to the label and the store in separate, later steps. A
 * payment changes `money` and raises flags through Changed; LateUpdate answers the label flag, and
 * WriteDeferred, called by the store, answers the two save flags. Start has to build the keys and
 * set the first fold before payments arrive, because both saves and the derived total rest on
 * them.
 */
#include "game/economy/MoneyController.h"

#include "engine/store/KeyValueStore.h"
#include "game/economy/AmountCounter.h"
#include "game/bonuses/DreamControler.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/StoredAmount.h"
#include "game/economy/StringFormats.h"

namespace {
// The fallback is decimal text and is parsed on every call, needed or not.
BigInteger ReadAmount(std::string_view key, std::string_view fallback) {
  return StoredAmount::Read(key, BigInteger::Parse(fallback));
}
}  // namespace

std::string MoneyController::MoneyKey(int currencyId) { return std::to_string(currencyId) + "money"; }

// World 1, level 3 gives "1_3totalMoney"; the underscore keeps world 1, level 12 apart from world
// 11, level 2.
std::string MoneyController::TotalMoneyKey(int world, int lvl) {
  return std::to_string(world) + "_" + std::to_string(lvl) + "totalMoney";
}

void MoneyController::Awake() { instance = this; }

void MoneyController::OnDestroy() {
  // The scene's end commits the store; what is still only here goes in first.
  if (engine::KeyValueStore* store = pendingIn_) {
    WriteDeferred(*store);
    // The store must not keep a pointer to a wallet that is going away.
    store->Forget(*this);
  }
  // Another wallet may have taken `instance` in its Awake already, and that one has to stay.
  if (instance == this) instance = nullptr;
}

void MoneyController::LateUpdate() {
  if (labelDirty_) SetMoneyText();
}

void MoneyController::WriteDeferred(engine::KeyValueStore& /*store*/) {
  // Cleared first, so that a payment after this commit marks the wallet again.
  pendingIn_ = nullptr;
  Fold();
  if (totalDirty_) SaveTotalMoney();
  if (moneyDirty_) SaveMoney();
}

// Marked once per commit: every payment after the first only sets the flags.
void MoneyController::MarkPending() {
  if (pendingIn_) return;
  engine::KeyValueStore& store = engine::Store();
  store.MarkPending(*this);
  pendingIn_ = &store;
}

// With 500 earned and a balance of 200 at the fold, a payment of 100 and a withdrawal of 50 leave
// 250, and the total is 500 + 250 - 200 + 50 = 600. The reference points into the cache, so copy
// it before changing the balance if the old total is still needed.
const BigInteger& MoneyController::TotalMoney() const {
  if (!totalCacheValid_) {
    totalCache_ = totalAtFold_;
    totalCache_ += money;
    totalCache_ -= moneyAtFold_;
    totalCache_ += withdrawnSinceFold_;
    totalCacheValid_ = true;
  }
  return totalCache_;
}

// The derived total becomes the stored one and the balance's movement starts again from here.
void MoneyController::Fold() {
  if (moneyAtFold_ == money && withdrawnSinceFold_.Sign() == 0) return;
  totalAtFold_ = TotalMoney();
  moneyAtFold_ = money;
  withdrawnSinceFold_.SetZero();
}

// Takes the present `money` as the new base, so callers assign the balance first.
void MoneyController::ResetFold(const BigInteger& total) {
  totalAtFold_ = total;
  moneyAtFold_ = money;
  withdrawnSinceFold_.SetZero();
  totalCacheValid_ = false;
}

// Every ball's payment passes here: the flags only, and the listeners called out of line when
// there are any, so the common case stays a few stores.
void MoneyController::Changed() {
  totalCacheValid_ = false;
  labelDirty_ = true;
  if (!pendingIn_) MarkPending();
  if (onMoneyChanged.size() != 0) RaiseChanged();
}

void MoneyController::RaiseChanged() { onMoneyChanged.Invoke(); }

void MoneyController::Start() {
  const CrossSceneData& session = CrossSceneData::Current();
  moneyKey_ = MoneyKey(session.CurrencyId());
  totalMoneyKey_ = TotalMoneyKey(session.world, session.lvl);
  // With both keys gone, the reads below fall back to the starting money and a zero total.
  if (session.restart) {
    engine::Store().DeleteKey(moneyKey_);
    engine::Store().DeleteKey(totalMoneyKey_);
  }
  money = ReadAmount(moneyKey_, startMoney.str);
  ResetFold(ReadAmount(totalMoneyKey_, "0"));
  SetMoneyText();
}

void MoneyController::AddMoney(const BigInteger& amount, MoneySource source) {
  // A payment during a dream is dropped before the ledger sees it, so ledger and balance agree.
  if (DreamControler::IsDreaming()) return;
  if (ledger) ledger->Add(source, amount);
  money += amount;
  moneyDirty_ = totalDirty_ = true;
  Changed();
}

void MoneyController::WithdrawMoney(const BigInteger& amount) {
  withdrawnSinceFold_ += amount;  // first: `amount` may be the balance itself
  money -= amount;
  // The total's flag stays as it was: spending does not change what was earned.
  moneyDirty_ = true;
  Changed();
}

void MoneyController::SetBalance(const BigInteger& amount) {
  // A copy, taken while the old balance still explains the total; the new balance then becomes the
  // base and the jump counts as neither earned nor spent.
  const BigInteger total = TotalMoney();
  money = amount;
  ResetFold(total);
  moneyDirty_ = true;
  Changed();
}

void MoneyController::SetMoneyText() {
  labelDirty_ = false;
  if (moneyCounter) {
    moneyCounter->CountTo(money);
  } else if (moneyText) {
    moneyText->text = StringFormats::FormatBigInt(money, 3);
  }
}

void MoneyController::ResetAllMoney() {
  money = startMoney.value();
  ResetFold(BigInteger(0));
  SaveMoney();
  SaveTotalMoney();
  SetMoneyText();
}

void MoneyController::SaveMoney() {
  moneyDirty_ = false;
  money.WriteTo(scratch_);
  engine::Store().SetString(moneyKey_, scratch_);
}

void MoneyController::SaveTotalMoney() {
  totalDirty_ = false;
  TotalMoney().WriteTo(scratch_);
  engine::Store().SetString(totalMoneyKey_, scratch_);
}

BigInteger MoneyController::GetMoneyByID(int id) { return ReadAmount(MoneyKey(id), "0"); }

// Adding to the live wallet's own currency this way would be lost, since its next save writes its
// own balance over the same key.
void MoneyController::AddMoney(int id, const BigInteger& amount) {
  BigInteger stored = GetMoneyByID(id);
  stored += amount;
  engine::Store().SetString(MoneyKey(id), stored.ToString());
}

void MoneyController::WithdrawMoney(int id, const BigInteger& amount) {
  BigInteger stored = GetMoneyByID(id);
  stored -= amount;
  engine::Store().SetString(MoneyKey(id), stored.ToString());
}
