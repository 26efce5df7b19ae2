/*
 * Start only launches a coroutine that waits out the frame, then looks up the image and sprite; a
 * currency number outside the list changes nothing.
 */
#include "game/economy/SetCurrencySpriteByID.h"

#include "game/economy/CurrentCurrencyId.h"

void SetCurrencySpriteByID::Start() { StartCoroutine(ApplyAtEndOfFrame()); }

engine::Routine SetCurrencySpriteByID::ApplyAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  if (!img) img = GetComponent<engine::Image>();
  const int id = CurrentCurrencyId();
  if (img && id >= 0 && id < static_cast<int>(sprites.size())) img->sprite = sprites[static_cast<std::size_t>(id)];
}
