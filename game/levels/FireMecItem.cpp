/*
 * Runs a loop between calm and burning. A countdown coroutine rolls for fire and ends by setting
 * isOnFire; Click clears the flag, pays and starts the next countdown. Update reads the same flag
 * every frame to ease the colour and the shake towards their burning or resting values, so both
 * fade in and out by themselves.
 */
#include "game/levels/FireMecItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/Vibrotap.h"

#include <algorithm>

namespace {
// Draws points in the cube around the sphere until one falls inside, which keeps the spread even.
// The sphere fills about 52 % of the cube, so this takes about two draws on average.
engine::Vec3 InsideUnitSphere() {
  while (true) {
    const engine::Vec3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                         engine::Random::Range(-1.0f, 1.0f)};
    if (engine::Vec3::Dot(p, p) <= 1) return p;
  }
}

float Towards(float value, float target, float maxStep) {
  if (value < target) return std::min(value + maxStep, target);
  return std::max(value - maxStep, target);
}

void Stop(engine::ParticleSystem* particles) {
  if (particles) particles->Stop();
}
void Play(engine::ParticleSystem* particles) {
  if (particles) particles->Play();
}
}  // namespace

void FireMecItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(meshRend);
  map.Remap(cloudsParticle);
  map.Remap(coinsParticle);
  map.Remap(cloudOut);
  map.Remap(targetObj);
  map.Remap(shakeTransform);
}

void FireMecItem::Awake() {
  // Must happen before Start and Shake, which use the pointer unchecked.
  if (!shakeTransform) shakeTransform = &transform();
}

void FireMecItem::Start() {
  restPosition_ = shakeTransform->localPosition;
  restRotation_ = shakeTransform->localRotation;
  OptionalUi::Show(targetObj, false);
}

void FireMecItem::OnEnable() {
  isOnFire = false;
  Stop(cloudsParticle);
  Stop(coinsParticle);
  FindRenderer();
  if (meshRend) normalColor = meshRend->color();
  countdown_ = StartCoroutine(FireCountdown());
}

engine::Routine FireMecItem::FireCountdown() {
  while (true) {
    co_await engine::WaitForSeconds(kCheckSeconds);
    // At 6 % per roll and one roll every 3 s, a fire takes 50 s to come on average.
    if (engine::Random::Range(0.0f, 100.0f) <= kFireChancePercent) break;
  }
  CatchFire();
}

void FireMecItem::CatchFire() {
  isOnFire = true;
  Play(cloudsParticle);
  OptionalUi::Show(targetObj, true);
}

void FireMecItem::Update() {
  Tint();
  Shake();
}

// The machine's looks are added after its pieces, so the renderer may arrive after the item.
void FireMecItem::FindRenderer() {
  if (meshRend) return;
  meshRend = gameObject().GetComponent<engine::MeshRenderer>();
  if (meshRend) normalColor = meshRend->color();
}

void FireMecItem::Tint() {
  FindRenderer();
  if (!meshRend) return;
  // Unscaled time lets the colour keep fading while game time is slowed or stopped. At 1.5 per
  // second, green falls from 1 to 0.35 in about 0.43 s.
  const float step = colorChangeSpeed * engine::Time::unscaledDeltaTime();
  const engine::Color target = isOnFire ? fireColor : normalColor;
  engine::Color c = meshRend->color();
  c.r = Towards(c.r, target.r, step);
  c.g = Towards(c.g, target.g, step);
  c.b = Towards(c.b, target.b, step);
  meshRend->SetColor(c);
}

void FireMecItem::Shake() {
  // Eases the strength rather than switching it: 0 to 0.7 at 0.5 per second takes 1.4 s.
  shakeSpeed = Towards(shakeSpeed, isOnFire ? shakeAmount : 0.0f, kShakeChangePerSecond * engine::Time::unscaledDeltaTime());
  if (shakeSpeed <= 0) {
    shakeTransform->localPosition = restPosition_;
    shakeTransform->localRotation = restRotation_;
    return;
  }
  // Offsets are taken from the stored rest pose, not from the last frame's pose, so the piece
  // cannot drift away.
  shakeTransform->localPosition = restPosition_ + InsideUnitSphere() * shakeSpeed;
  const engine::Vec3 angles = InsideUnitSphere() * (shakeSpeed * 10);
  shakeTransform->localRotation = restRotation_ * engine::Quat::Euler(angles.x, angles.y, angles.z);
}

void FireMecItem::Click() {
  if (!isOnFire) return;
  isOnFire = false;
  Stop(cloudsParticle);
  Play(coinsParticle);
  Play(cloudOut);
  OptionalUi::Show(targetObj, false);
  // Ends the old countdown before starting another, so that only one is running for this item.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(FireCountdown());
  Pay();
  Vibrotap::Trigger(VibrotapKind::ImpactLight);
}

void FireMecItem::Pay() {
  auto* buttons = UphgradeButtonsController::instance;
  UpgradeButton* last = buttons ? buttons->GetLastOpen() : nullptr;
  // With no bought part there is no revenue to multiply: the fire still goes out, but nothing is
  // paid.
  if (!last) return;
  const BigInteger amount = last->GetRevenue() * kRevenueTimes;
  if (MoneyController::instance) MoneyController::instance->AddMoney(amount, MoneySource::Forge);
  if (UIDropMoneySpawner::instance) UIDropMoneySpawner::instance->SpawnNew(StringFormats::FormatBigInt(amount, 3), true);
}
