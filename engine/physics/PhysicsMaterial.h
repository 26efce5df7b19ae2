#pragma once
// engine/physics/PhysicsMaterial: how a collider's surface rubs and bounces.
namespace engine {

// Two touching surfaces use the average of their values, so a bouncy ball on a dull ramp
// bounces half as much as on an equally bouncy one.
struct PhysicsMaterial {
  float friction = 0.6f;    // Coulomb coefficient; 0 is ice
  float bounciness = 0.0f;  // restitution; 0 keeps nothing of the impact speed, 1 keeps all
};

}  // namespace engine
