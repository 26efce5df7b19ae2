/*
 * Keeps two numbers per row: the stars held and the stars shown. AddStars raises the held count
 * and the store at once, then splits the amount over icons that each carry a share. The shown
 * count follows through AddVisualStars, which caps it at the held count, while Refresh sets both
 * from the store.
 */
#include "game/navigation/LevelMenuStarsController.h"

#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"

void LevelMenuStarsController::Awake() {
  instance = this;
  MapStarRows::instance = this;
}

void LevelMenuStarsController::OnDestroy() {
  // If another controller's Awake has run since, the pointers name that one and must stay.
  if (instance == this) instance = nullptr;
  if (MapStarRows::instance == this) MapStarRows::instance = nullptr;
}

void LevelMenuStarsController::OnCloned(const engine::CloneMap& map) {
  for (StarBar& bar : starBars) {
    map.Remap(bar.countText);
    map.Remap(bar.starTransform);
    map.Remap(bar.flyStar);
  }
  map.Remap(gemSpawnTransform);
}

void LevelMenuStarsController::AddStars(int id, const BigInteger& value) {
  // Unknown rows and amounts of zero or less are dropped before anything is stored.
  if (id < 0 || id >= static_cast<int>(starBars.size()) || value <= 0) return;
  StarBar& bar = starBars[static_cast<std::size_t>(id)];
  bar.starsCount += value;
  StarsBarControlle::AddStars(id, value);
  if (!bar.flyStar) {
    AddVisualStars(id, value);  // nothing to fly: the row follows at once
    return;
  }
  if (value <= kMaxIcons) {
    for (int k = 0; k < value.ToInt32(); ++k) SpawnNewGem(id, BigInteger(1));
    return;
  }
  // Icon k carries floor(k*v/25) - floor((k-1)*v/25): the shares sum to the value exactly.
  BigInteger before(0);
  // With 30 stars, icon 5 moves upTo from 4 to 6 and carries 2; in all, five icons carry 2 and
  // twenty carry 1.
  for (int k = 1; k <= kMaxIcons; ++k) {
    BigInteger upTo = value * k / kMaxIcons;
    SpawnNewGem(id, upTo - before);
    before = std::move(upTo);
  }
}

void LevelMenuStarsController::SpawnNewGem(int id, const BigInteger& count) {
  StarBar& bar = starBars[static_cast<std::size_t>(id)];
  if (!bar.flyStar) return;
  DropUIItem& icon = icons_.Take(*bar.flyStar);
  const engine::Vec3 from = gemSpawnTransform ? gemSpawnTransform->position() : bar.flyStar->transform().position();
  icon.transform().SetPosition(DropUIItemPool::Scatter(from, gemSpawnRadius));
  icon.target = bar.starTransform;
  icon.type = DropUIItem::Type::MainMenuStar;
  icon.id = id;
  icon.collectCount = count;
  // Switched on last, when place, target, row and share are all set.
  icon.gameObject().SetActive(true);
}

void LevelMenuStarsController::AddVisualStars(int id, const BigInteger& value) {
  if (id < 0 || id >= static_cast<int>(starBars.size())) return;
  StarBar& bar = starBars[static_cast<std::size_t>(id)];
  bar.visualStars += value;
  if (bar.visualStars > bar.starsCount) bar.visualStars = bar.starsCount;
  ShowCount(bar);
}

void LevelMenuStarsController::Refresh() {
  for (int id = 0; id < static_cast<int>(starBars.size()); ++id) {
    StarBar& bar = starBars[static_cast<std::size_t>(id)];
    bar.starsCount = StarsBarControlle::GetStarsCount(id);
    bar.visualStars = bar.starsCount;
    ShowCount(bar);
  }
}

void LevelMenuStarsController::ShowCount(StarBar& bar) {
  if (bar.countText) bar.countText->text = StringFormats::FormatBigInt(bar.visualStars * 100, 3);
}
