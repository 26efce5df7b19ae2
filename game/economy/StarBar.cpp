/*
 * Sends a star count to the animated counter when there is one, otherwise straight to the label;
 * unset widgets are skipped.
 */
#include "game/economy/StarBar.h"

#include "game/economy/AmountCounter.h"
#include "game/economy/StringFormats.h"

void StarBar::SetCountText(const BigInteger& value) {
  if (counter) {
    counter->CountTo(value);
  } else if (countText) {
    countText->text = StringFormats::FormatBigInt(value * 100, 3);
  }
}

void StarBar::SetStarImg(const engine::Sprite* sprite) {
  if (starImg) starImg->sprite = sprite;
}
