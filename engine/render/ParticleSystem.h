#pragma once
// engine/render/ParticleSystem: an emitter of short-lived particles (bursts, coin rain, sparks).
//
// Play() throws `burstCount` particles at once from the object's position; with a `rate` it also
// keeps emitting that many per second while it plays (a rain: set `loop` and an `area` to fall
// from). Particles fly in world space with gravity, shrink a little and fade over their life,
// and are drawn as quads facing the camera: every system of one material in one instanced call
// of the scene pass, with the material of a ParticleRenderer on the same object or the engine's
// default glow. The particle array has a fixed capacity, so steady play allocates nothing;
// particles beyond it are not emitted.
//
// A system under a Canvas is part of the interface: it lives in canvas units (set speed, size
// and gravity to suit), and UiBatcher draws its particles as small round quads in the
// interface's one call, over the canvas it belongs to; the scene pass leaves it out.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderRegistry.h"
#include "engine/time/Time.h"

#include <array>
#include <cstdint>

namespace engine {

struct Material;

class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  static constexpr int kCapacity = 96;

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float life = 1;
  };

  float duration = 0.5f;  // seconds of game time a play lasts (unless it loops)
  int burstCount = 12;    // thrown at once by Play()
  float rate = 0;         // particles per second while playing
  bool loop = false;      // plays until Stop()
  float lifetime = 0.6f;  // seconds of game time per particle
  float speed = 3.0f;     // world units per second, along `direction` with some spread
  Vec3 direction{0, 1, 0};
  float spread = 0.6f;    // sideways share of the speed, 0 (a jet) to 1 (a wide fan)
  Vec3 area{};            // half extents of the box particles start in, around the object
  float gravity = 9.81f;  // world units per second squared, downwards
  float size = 0.14f;     // world units across at birth; half that at death
  Color color{1.0f, 0.84f, 0.25f, 1};

  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_ && (loop || Time::time() - startedAt_ < duration); }
  int playCount() const { return plays_; }

  // Moves and ages the particles by `seconds` and emits what the rate owes; Update calls it
  // with the frame's game time, tests call it directly.
  void Simulate(float seconds);

  int aliveCount() const { return alive_; }
  const Particle& particle(int i) const { return particles_[static_cast<std::size_t>(i)]; }
  // What the particles are drawn with: the ParticleRenderer's material or the default.
  const Material* material() const;
  // Whether the system sat under a Canvas when it was last switched on.
  bool inCanvas() const { return inCanvas_; }
  // That canvas's object, or null.
  const GameObject* canvasObject() const { return canvasObject_; }

  void Update() override { Simulate(Time::deltaTime()); }
  void OnEnable() override;
  void OnDisable() override;
  RegistrySlot& renderSlot() { return slot_; }

 private:
  void Emit(int count);
  float Random01();

  std::array<Particle, kCapacity> particles_{};
  int alive_ = 0;
  bool playing_ = false;
  double startedAt_ = 0;
  int plays_ = 0;
  float owed_ = 0;  // fractional particles the rate has not emitted yet
  uint32_t seed_ = 1;
  bool inCanvas_ = false;
  const GameObject* canvasObject_ = nullptr;
  RegistrySlot slot_;
};

}  // namespace engine
