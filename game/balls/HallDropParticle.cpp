#include "game/balls/HallDropParticle.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void HallDropParticle::OnEnable() {
  if (auto* burst = GetComponentInChildren<engine::ParticleSystem>()) burst->Play();
  StartCoroutine(Expire());
}

engine::Routine HallDropParticle::Expire() {
  co_await engine::WaitForSecondsRealtime{lifeTime};
  gameObject().SetActive(false);
}

void HallDropParticle::OnDisable() {
  // Switched off with its parent it is done too: it must not replay when the parent comes back.
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  if (pool_) pool_->Return(*this);
}

void HallDropParticle::OnDestroy() {
  if (pool_) pool_->Forget(*this);
}

void HallDropParticle::OnCloned(const engine::CloneMap&) {
  // A copy belongs to no pool until a pool makes it.
  pool_ = nullptr;
  idle_ = false;
}
