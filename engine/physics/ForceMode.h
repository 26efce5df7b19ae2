#pragma once
// engine/physics/ForceMode: how Rigidbody::AddForce and AddTorque read their argument.
namespace engine {

enum class ForceMode {
  Force,           // newtons, spread over the next physics step (mass matters)
  Acceleration,    // m/s², spread over the next step (mass ignored)
  Impulse,         // N·s, applied at once (mass matters)
  VelocityChange,  // m/s, applied at once (mass ignored)
};

}  // namespace engine
