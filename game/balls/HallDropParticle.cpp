/*
 * Restarts the particles at each enable, then lets the base start the expiry timer.
 */
#include "game/balls/HallDropParticle.h"

#include "engine/render/ParticleSystem.h"

void HallDropParticle::OnEnable() {
  if (auto* burst = GetComponentInChildren<engine::ParticleSystem>()) burst->Play();
  PooledFeedbackItem::OnEnable();
}
