/*
 * Waits out the frame, then sets the texture on the material itself rather than on a copy, so
 * other holders of that material show it too.
 */
#include "game/economy/SetParticleCurrencySprite.h"

#include "engine/render/ParticleRenderer.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/CurrentCurrencyIcon.h"

void SetParticleCurrencySprite::Start() { StartCoroutine(ApplyAtEndOfFrame()); }

engine::Routine SetParticleCurrencySprite::ApplyAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  if (!mat) {
    if (auto* renderer = GetComponent<engine::ParticleRenderer>()) mat = renderer->material;
  }
  if (mat) mat->mainTexture = CurrencyIcon(CrossSceneData::Current().currency, type);
}
