/*
 * The particle system is looked up until found, then kept; without one, showing does nothing.
 */
#include "game/ui/BurstOnShow.h"

#include "engine/core/GameObject.h"

void BurstOnShow::OnEnable() {
  if (!particles) particles = GetComponent<engine::ParticleSystem>();
  if (particles) particles->Play();
}
