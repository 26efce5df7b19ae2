#include "game/economy/StarBar.h"

#include "game/economy/StringFormats.h"

void StarBar::SetCountText(const BigInteger& value) {
  if (countText) countText->text = StringFormats::FormatBigInt(value * 100, 3);
}

void StarBar::SetStarImg(const engine::Sprite* sprite) {
  if (starImg) starImg->sprite = sprite;
}
