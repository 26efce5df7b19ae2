/*
 * Holds the star count of the scene's current currency in memory beside the count its row shows.
 * The held count is in the store as soon as it changes, while the shown one may lag until
 * AddVisualStars credits the shares carried by flying icons. Changes come by two paths: the live
 * wallet alters its own count and saves it, or the static functions write the store first and then
 * pass the difference on through FollowStore.
 */
#include "game/economy/StarsBarControlle.h"

#include "game/economy/StoredAmount.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/CrossSceneData.h"

#include <cmath>

namespace {
// The square root spreads the points evenly over the disc; a plain uniform radius would crowd them
// at the centre. A draw of 0.25 gives radius 0.5, the circle that holds a quarter of the area.
engine::Vec3 RandomInUnitDisc() {
  const float radius = std::sqrt(engine::Random::value());
  const float angle = engine::Random::Range(0.0f, 6.2831853f);
  return {radius * std::cos(angle), radius * std::sin(angle), 0};
}
}  // namespace

void StarsBarControlle::Awake() {
  instance = this;
  LoadRows();
}

void StarsBarControlle::OnDestroy() {
  // Another wallet may have taken the slot in its own Awake by now, and clearing it then would cut
  // that one off.
  if (instance == this) instance = nullptr;
}

void StarsBarControlle::OnCloned(const engine::CloneMap& map) {
  map.Remap(barParent);
  map.Remap(barAnims);
  map.Remap(flyGem);
  map.Remap(gemSpawnTransform);
  map.Remap(gemTransform);
  for (auto*& t : flyStars) map.Remap(t);
  map.Remap(currBar);
  for (auto*& b : starBars) map.Remap(b);
}

// A row's currency id is its child index, so a child without a StarBar is skipped but still uses
// up its number. Positions in starBars can therefore differ from ids, which is why RowOf searches.
void StarsBarControlle::LoadRows() {
  const CrossSceneData& session = CrossSceneData::Current();
  starBars.clear();
  currBar = nullptr;
  currID = session.CurrencyId();
  const int rows = barParent ? barParent->childCount() : 0;
  for (int i = 0; i < rows; ++i) {
    StarBar* bar = barParent->GetChild(i)->gameObject().GetComponent<StarBar>();
    if (!bar) continue;
    const auto currency = currencySettings->GetCurrencyByID(i);
    if (currency) bar->SetStarImg(currency->star);
    bar->SetCurrencyID(i);
    const BigInteger count = GetStarsCount(i);
    bar->SetCountText(count);
    starBars.push_back(bar);
    if (currency && currency->key == session.currency.key) {
      currStars = count;
      currID = i;
      currBar = bar;
    }
  }
  if (currBar) {
    // Moved only after the loop: reordering the children earlier would shift the indices still
    // being read as ids.
    currBar->transform().SetAsFirstSibling();
  } else {
    currStars = GetStarsCount(currID);  // no row for it: the wallet still holds its count
  }
  starsToDisplay = currStars;
  RefreshCurrentRow();
}

StarBar* StarsBarControlle::RowOf(int id) const {
  for (StarBar* bar : starBars) {
    if (bar->currencyID == id) return bar;
  }
  return nullptr;
}

void StarsBarControlle::RefreshCurrentRow() {
  if (currBar) currBar->SetCountText(starsToDisplay);
}

void StarsBarControlle::SaveCurrent() { Store(currID, currStars); }

// Saves before the icons fly, so the stars are kept even if the scene ends in mid-flight.
void StarsBarControlle::AddStar(const BigInteger& amount) {
  currStars += amount;
  SaveCurrent();
  LaunchIcons(flyGem, amount, /*carry=*/true);
  onStarsCountChange.Invoke();
}

void StarsBarControlle::AddCustomStars(int id, const BigInteger& amount) {
  // The live wallet owns the current currency's count: adding beside it would be undone by its
  // next save.
  if (id == currID) {
    AddStar(amount);
    return;
  }
  const BigInteger count = GetStarsCount(id) + amount;
  Store(id, count);
  const bool hasTemplate = id >= 0 && id < static_cast<int>(flyStars.size());
  // These icons carry nothing, because the row is set to its full count at once.
  LaunchIcons(hasTemplate ? flyStars[static_cast<std::size_t>(id)] : nullptr, amount, false);
  if (StarBar* row = RowOf(id)) row->SetCountText(count);
}

void StarsBarControlle::WithdrawStars(const BigInteger& amount) {
  currStars -= amount;
  SaveCurrent();
  starsToDisplay = currStars;
  RefreshCurrentRow();
  onStarsCountChange.Invoke();
}

// Example: 10 held, 7 shown, 3 in the air. Spending 5 sets both counts to 5; the late icons would
// lift the row to 8, so it is held at 5.
void StarsBarControlle::AddVisualStars(const BigInteger& amount) {
  starsToDisplay += amount;
  // Icons still in the air when stars are spent carry counts the spend already took into
  // account; parts are priced by the shown count, so it must never pass what is held.
  if (starsToDisplay > currStars) starsToDisplay = currStars;
  RefreshCurrentRow();
}

void StarsBarControlle::TriggerPopup() {
  const bool wasOpen = isPopupEnabled;
  isPopupEnabled = !isPopupEnabled;
  if (barAnims) barAnims->SetTrigger(wasOpen ? "Close" : "Open");
}

void StarsBarControlle::LaunchIcons(const engine::GameObject* templ, const BigInteger& amount,
                                    bool carry) {
  if (!templ || amount <= 0) return;
  if (amount <= kMaxIcons) {
    const int icons = amount.ToInt32();
    for (int k = 0; k < icons; ++k) SpawnNewGem(*templ, carry ? std::optional<BigInteger>(1) : std::nullopt);
    return;
  }
  // Icon k carries floor(k*a/25) - floor((k-1)*a/25): the shares differ by at most one and sum
  // to the amount exactly.
  BigInteger before(0);
  for (int k = 1; k <= kMaxIcons; ++k) {
    // Multiplying before dividing keeps the remainders: for 60 stars upTo runs 2, 4, 7, 9, 12 and
    // so on, so ten icons carry 3 and fifteen carry 2.
    BigInteger upTo = amount * k / kMaxIcons;
    SpawnNewGem(*templ, carry ? std::optional<BigInteger>(upTo - before) : std::nullopt);
    before = std::move(upTo);
  }
}

void StarsBarControlle::SpawnNewGem(const engine::GameObject& templ,
                                    const std::optional<BigInteger>& count) {
  DropUIItem& icon = icons_.Take(templ);
  engine::Vec3 at = gemSpawnTransform ? gemSpawnTransform->position() : templ.transform().position();
  at += RandomInUnitDisc() * gemSpawnRadius;
  icon.transform().SetPosition(at);
  icon.target = gemTransform;
  icon.collectCount = count.value_or(BigInteger(0));
  icon.gameObject().SetActive(true);
}

BigInteger StarsBarControlle::GetStarsCount(int id) {
  return StoredAmount::Read(StarsKey(id), BigInteger(0));
}

void StarsBarControlle::Store(int id, const BigInteger& count) {
  engine::Store().SetString(StarsKey(id), count.ToString());
}

// Takes the difference, not the new total, so the lag of icons in flight survives: 10 held and 7
// shown become 15 and 12 after adding 5. It does not save, as its callers have already written the
// store.
void StarsBarControlle::FollowStore(int id, const BigInteger& delta) {
  if (id != currID) return;
  currStars += delta;
  starsToDisplay += delta;
  RefreshCurrentRow();
  onStarsCountChange.Invoke();
}

void StarsBarControlle::AddStars(int id, const BigInteger& amount) {
  Store(id, GetStarsCount(id) + amount);
  if (instance) instance->FollowStore(id, amount);
}

void StarsBarControlle::WithdrawStars(int id, const BigInteger& amount) {
  Store(id, GetStarsCount(id) - amount);
  if (instance) instance->FollowStore(id, -amount);
}

bool StarsBarControlle::EnoughStars(int id, const BigInteger& amount) {
  return GetStarsCount(id) >= amount;
}
