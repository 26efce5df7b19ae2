#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <memory>

namespace engine {
namespace {
// Systems take turns seeding so that two bursts started in one frame do not look the same; the
// game's seeded Random is left alone, so particles never change a replay of the game itself.
uint32_t NextSeed() {
  static uint32_t counter = 0x2545F491u;
  counter = counter * 1664525u + 1013904223u;
  return counter | 1u;
}

const Material* DefaultMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>();
    m->unlit = true;
    m->transparent = true;
    return m;
  }();
  return material.get();
}
}  // namespace

void ParticleSystem::Play() {
  playing_ = true;
  startedAt_ = Time::time();
  ++plays_;
  owed_ = 0;
  seed_ = NextSeed();
  Emit(burstCount);
}

float ParticleSystem::Random01() {
  // xorshift32: cheap, and enough for where a spark flies.
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(int count) {
  const Vec3 origin = transform().position();
  const Vec3 up = direction.Normalized();
  // Two axes across the direction for the spread.
  const Vec3 side = Vec3::Cross(std::abs(up.y) < 0.99f ? Vec3{0, 1, 0} : Vec3{1, 0, 0}, up).Normalized();
  const Vec3 other = Vec3::Cross(up, side);
  for (int i = 0; i < count && alive_ < kCapacity; ++i) {
    Particle& p = particles_[static_cast<std::size_t>(alive_++)];
    const Vec3 jitter{(Random01() * 2 - 1) * area.x, (Random01() * 2 - 1) * area.y, (Random01() * 2 - 1) * area.z};
    p.position = origin + jitter;
    const float a = (Random01() * 2 - 1) * spread, b = (Random01() * 2 - 1) * spread;
    p.velocity = (up + side * a + other * b) * (speed * (0.6f + 0.4f * Random01()));
    p.age = 0;
    p.life = lifetime * (0.75f + 0.25f * Random01());
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  for (int i = 0; i < alive_;) {
    Particle& p = particles_[static_cast<std::size_t>(i)];
    p.age += seconds;
    if (p.age >= p.life) {
      // Order carries no meaning: the last takes the dead one's place.
      p = particles_[static_cast<std::size_t>(--alive_)];
      continue;
    }
    p.velocity.y -= gravity * seconds;
    p.position = p.position + p.velocity * seconds;
    ++i;
  }
  if (rate > 0 && isPlaying()) {
    owed_ += rate * seconds;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
  }
}

const Material* ParticleSystem::material() const {
  const auto* renderer = gameObject().GetComponent<ParticleRenderer>();
  return renderer && renderer->material ? renderer->material.get() : DefaultMaterial();
}

void ParticleSystem::OnEnable() {
  // Looked up once per switch-on rather than every frame: a burst does not change canvas while it plays.
  canvasObject_ = nullptr;
  for (const Transform* t = &transform(); t && !canvasObject_; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) canvasObject_ = &t->gameObject();
  }
  inCanvas_ = canvasObject_ != nullptr;
  RenderRegistry::Add(RenderRegistry::Of(*this).particleSystems, *this);
}

void ParticleSystem::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::Of(*this).particleSystems, *this);
  // A pooled burst switched off is done: it comes back with nothing left of its last play.
  alive_ = 0;
  playing_ = false;
}

}  // namespace engine
