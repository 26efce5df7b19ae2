/*
 * Chooses the icon once, in Awake; a later change of currency does not repaint it.
 */
#include "game/economy/CurrencySpriteSet.h"

#include "game/economy/CrossSceneData.h"
#include "game/economy/CurrentCurrencyIcon.h"

void CurrencySpriteSet::Awake() {
  if (!img) img = GetComponent<engine::Image>();
  if (img) img->sprite = CurrencyIcon(CrossSceneData::Current().currency, type);
}
