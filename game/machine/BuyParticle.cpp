#include "game/machine/BuyParticle.h"

#include "engine/render/ParticleSystem.h"
#include "game/machine/BuyParticlesSpawner.h"

void BuyParticle::OnEnable() {
  if (auto* burst = GetComponentInChildren<engine::ParticleSystem>()) burst->Play();
  StartCoroutine(Expire());
}

engine::Routine BuyParticle::Expire() {
  co_await engine::WaitForSecondsRealtime{lifeTime};
  gameObject().SetActive(false);
}

void BuyParticle::OnDisable() {
  // Switched off with its parent: it is off for good, so the spawner may hand it out again.
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  if (buyPS && !queued_) buyPS->Enqueue(*this);
}

void BuyParticle::OnDestroy() {
  if (buyPS) buyPS->Forget(*this);
}
