/*
 * Keeps two gem counts: gems, the real one, saved on each change, and gemsToDisplay, the label's
 * figure. AddGems raises only the first and AddVisualGems only the second, so the label can catch
 * up later; WithdrawGems lowers both. Start loads them, so it must run before any change.
 */
#include "game/economy/GemsController.h"

#include "engine/store/KeyValueStore.h"
#include "game/economy/AmountCounter.h"
#include "game/economy/StoredAmount.h"
#include "game/economy/StringFormats.h"

#include <limits>
#include <stdexcept>

namespace {
constexpr const char* kGemsKey = "gems";

int CheckedSum(int a, int64_t b) {
  // Added in 64 bits, so the sum itself cannot overflow before it is checked.
  const int64_t sum = int64_t{a} + b;
  if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
    throw std::overflow_error("gem count would leave the 32-bit range");
  return static_cast<int>(sum);
}
}  // namespace

void GemsController::Awake() { instance = this; }

void GemsController::OnDestroy() {
  // A newer controller may have taken over instance, and destroying the older one must not clear
  // it.
  if (instance == this) instance = nullptr;
}

void GemsController::Start() {
  gems = StoredAmount::ReadCount(kGemsKey, startGems);
  gemsToDisplay = gems;
  RefreshLabel();
}

void GemsController::AddGems(const BigInteger& amount) {
  gems = CheckedSum(gems, amount.ToInt32());
  engine::Store().SetInt(kGemsKey, gems);
  onGemsCountChange.Invoke();
}

void GemsController::AddVisualGems(const BigInteger& amount) {
  gemsToDisplay = CheckedSum(gemsToDisplay, amount.ToInt32());
  RefreshLabel();
}

void GemsController::WithdrawGems(const BigInteger& amount) {
  const int value = amount.ToInt32();
  // Both results are checked before anything is stored, so a throw leaves the counts unchanged.
  // Widening before the minus keeps the lowest int negatable.
  const int remaining = CheckedSum(gems, -int64_t{value});
  const int shown = CheckedSum(gemsToDisplay, -int64_t{value});
  gems = remaining;
  engine::Store().SetInt(kGemsKey, gems);
  gemsToDisplay = shown;
  RefreshLabel();
  onGemsCountChange.Invoke();
}

// Reads the saved count, not the gems field.
int GemsController::GetCount() { return StoredAmount::ReadCount(kGemsKey, 0); }

void GemsController::RefreshLabel() {
  // The animated counter takes precedence; plain text is written only when there is none.
  if (gemsCounter) {
    gemsCounter->CountTo(BigInteger(gemsToDisplay));
  } else if (gemsText) {
    gemsText->text = StringFormats::FormatInt(gemsToDisplay, 3);
  }
}
