#include "game/navigation/LevelMenuStarsController.h"

#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"

void LevelMenuStarsController::AddStars(int id, const BigInteger& value) {
  if (id < 0 || id >= static_cast<int>(starBars.size())) return;
  StarsBarControlle::AddStars(id, value);
  Refresh();
}

void LevelMenuStarsController::Refresh() {
  for (int id = 0; id < static_cast<int>(starBars.size()); ++id) {
    StarBar& bar = starBars[static_cast<std::size_t>(id)];
    bar.starsCount = StarsBarControlle::GetStarsCount(id);
    if (bar.countText) bar.countText->text = StringFormats::FormatBigInt(bar.starsCount * 100, 3);
  }
}
