/*
 * Steers a laser by what it touches and hands it back to the pool when its flight ends. Solid
 * contacts arrive in OnCollisionEnter and volumes in OnTriggerEnter, and both choose the reaction
 * by tag. The stored velocity carries the speed through bounces, splits and teleports, so a change
 * of course goes through SetVelocity, which writes it and the body together. Timed steps are
 * routines that end when the object is switched off, and OnEnable prepares a reused laser afresh.
 */
#include "game/levels/LaserBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/balls/ZeroGravityField.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/levels/LaserHall.h"
#include "game/levels/LaserTriggers.h"
#include "game/levels/LasersPool.h"
#include "game/levels/PartPayout.h"
#include "game/levels/PositionCDChanger.h"
#include "game/scene_helpers/ComponentCDDisabler.h"
#include "game/ui/OptionalUi.h"

namespace {
// With n of length one the speed is unchanged: v = (3, -4, 0) and n = (0, 1, 0) have a dot product
// of -4, so the result is (3, 4, 0).
engine::Vec3 Mirrored(engine::Vec3 v, engine::Vec3 n) { return v - n * (2 * engine::Vec3::Dot(v, n)); }
}  // namespace

void LaserBall::Lookup() {
  first_ = false;
  meshRenderer = GetComponent<engine::MeshRenderer>();
  trailRenderer = GetComponent<engine::TrailRenderer>();
  rb = GetComponent<engine::Rigidbody>();
  cols.reserve(8);
  ignoredColliders.reserve(4);
}

// Runs at each switch-on, so it also resets what the last flight left behind: collisions ignored
// after a split are restored before their list is emptied. The gold roll happens here only once
// Start has run; at the very first switch-on Start makes it instead.
void LaserBall::OnEnable() {
  if (first_) Lookup();
  for (engine::Collider* other : ignoredColliders) {
    if (auto* own = GetComponent<engine::Collider>(); own && other) engine::Physics::IgnoreCollision(*own, *other, false);
  }
  ignoredColliders.clear();
  teleporting = false;  // a laser taken out during a teleport must not come back blocked
  hitedWall = false;
  if (rb) rb->SetVelocity(velocity);
  // A laser replaced by gold is already switched off, so it needs no life limit.
  if (started && TryToGold()) return;
  StartCoroutine(LifeLimit());
  ShowIcons();
}

void LaserBall::Start() {
  started = true;
  if (gameObject().activeInHierarchy()) TryToGold();
}

void LaserBall::OnDisable() {
  if (trailRenderer) trailRenderer->Clear();
}

void LaserBall::ShowIcons() {
  if (!gold) return;
  OptionalUi::Show(starIco, goldType == GoldType::Star);
  OptionalUi::Show(ballIco, goldType != GoldType::Star);
}

bool LaserBall::TryToGold() {
  if (gold || camered) return false;
  if (gold100perc || ThreeGoldBallsController::IsActive()) {
    ReplaceByGold(GoldType::Gold2P);
    return true;
  }
  if (GoldBallsController::instance && GoldBallsController::instance->CanGold()) {
    ReplaceByGold(GoldType::Star);
    return true;
  }
  return CoinGoldCheck();
}

// One roll from 0 to 100 settles both chance and kind: 1.5 gives Gold2P, 7 gives Gold10P and 40
// leaves the laser plain.
bool LaserBall::CoinGoldCheck() {
  if (gold) return false;
  const float r = engine::Random::Range(0.0f, 100.0f);
  if (r > 10.0f) return false;
  ReplaceByGold(r <= 2.0f ? GoldType::Gold2P : GoldType::Gold10P);
  return true;
}

void LaserBall::ReplaceByGold(GoldType type) {
  const engine::Vec3 at = transform().position();
  const engine::Vec3 v = velocity;
  gameObject().SetActive(false);
  destroyOnTeleport = false;
  if (!LasersPool::instance) return;
  LasersPool::instance->Enqueue(gameObject());
  LasersPool::instance->SpawnNewGold(at, v, type);
}

void LaserBall::SetVelocity(engine::Vec3 v) {
  velocity = v;
  if (rb) rb->SetVelocity(v);
}

void LaserBall::Redirect(engine::Vec3 to, engine::Vec3 direction) {
  const float s = speed();
  transform().SetPosition(to);
  SetVelocity(direction.Normalized() * s);
}

// Searches around the laser and takes the first collider that is neither its own nor attached to a
// body, falling back on the one recorded at contact. The normal runs from the wall's nearest point
// to the laser's centre: 0.1 above a flat floor, away is (0, 0.1, 0) and n is (0, 1, 0).
void LaserBall::Reflect() {
  hitedWall = false;
  const engine::Vec3 at = transform().position();
  engine::Physics::OverlapSphere(at, kWallSearchRadius, cols, layers, false);
  engine::Collider* wall = col;
  for (engine::Collider* c : cols) {
    if (c != GetComponent<engine::Collider>() && !c->attachedRigidbody()) {
      wall = c;
      break;
    }
  }
  if (!wall) return;
  const engine::Vec3 away = at - engine::Physics::ClosestPoint(at, *wall);
  const float length = away.Length();
  if (length < 1e-6f) return;  // inside the wall: no way out to mirror about
  const engine::Vec3 n = away * (1.0f / length);
  // Only a laser heading into the wall turns: a second report of the same touch must not send it
  // back in.
  if (engine::Vec3::Dot(velocity, n) < 0) SetVelocity(Mirrored(velocity, n));
  ++reflections;
}

void LaserBall::OnCollisionEnter(const engine::Collision& collision) {
  if (!gameObject().activeInHierarchy() || !collision.collider) return;
  engine::Collider& other = *collision.collider;
  if (other.CompareTag("Stay")) {
    if (rb) rb->SetVelocity({});
  } else if (other.CompareTag("Holst")) {
    LeavePlay();
  } else if (other.CompareTag("LazerDivider")) {
    Split(other);
  } else if (other.CompareTag("Laser Eventer")) {
    if (auto* eventer = other.GetComponent<LaserEventer>()) {
      eventer->TriggerEvents();
      if (eventer->destroyLaser) RemoveAfter(kRemoveSeconds);
    }
  } else {
    if (rb) rb->SetVelocity({});
    hitedWall = true;
    col = &other;
    // Contacts are reported after the step, where the mirror belongs: no routine needs to wait
    // for it, except behind a teleport, whose end mirrors what waited.
    if (!teleporting) Reflect();
    if (auto* hit = other.GetComponent<LaserHitObj>()) hit->onHit.Invoke();
  }
}

// This laser takes the first outlet and each further outlet gets a copy at the same speed, so
// three outlets turn one laser into three. Ignoring the divider lets them fly off without touching
// it again; the list remembers the pair for OnEnable to undo.
void LaserBall::Split(engine::Collider& divider) {
  const auto& outlets = divider.transform().children();
  if (outlets.empty()) return;
  const float s = speed();
  engine::Collider* own = GetComponent<engine::Collider>();
  transform().SetPosition(outlets[0]->position());
  SetVelocity(outlets[0]->forward() * s);
  if (own && engine::Physics::IgnoreCollision(*own, divider)) ignoredColliders.push_back(&divider);
  if (!LasersPool::instance) return;
  for (std::size_t i = 1; i < outlets.size(); ++i) {
    LaserBall& copy = LasersPool::instance->SpawnNew(outlets[i]->position(), outlets[i]->forward() * s);
    if (!copy.gameObject().activeSelf()) continue;  // it turned gold and left at once
    // Marked only after SpawnNew, because Place clears this flag and OnEnable empties the ignored
    // list.
    copy.destroyOnTeleport = true;
    if (auto* copyShape = copy.GetComponent<engine::Collider>(); copyShape && engine::Physics::IgnoreCollision(*copyShape, divider)) {
      copy.ignoredColliders.push_back(&divider);
    }
  }
}

void LaserBall::OnTriggerEnter(engine::Collider& other) {
  if (!gameObject().activeInHierarchy()) return;
  if (other.CompareTag("Hall")) {
    EnterHall(other);
  } else if (other.CompareTag("ZeroGravityField")) {
    ZeroGravity(other);
  } else if (other.CompareTag("LaserTeleport")) {
    const auto& children = other.transform().children();
    if (!children.empty()) Teleport(*children.front());
  } else if (other.CompareTag("Obj Enabler")) {
    if (auto* enabler = other.GetComponent<ComponentCDDisabler>()) enabler->Enable();
  } else if (other.CompareTag("Position Changer")) {
    if (auto* changer = other.GetComponent<PositionCDChanger>()) {
      changer->Enable();
      if (changer->destroyLaser) {
        if (rb) rb->SetVelocity({});
        RemoveAfter(kRemoveSeconds);
      }
    }
  }
}

// The collector counts the laser first, but only the last open one ends its flight. At an earlier
// one a plain laser gets another chance of coin gold, and a gold one simply flies on.
void LaserBall::EnterHall(engine::Collider& other) {
  auto* hall = other.GetComponent<LaserHall>();
  if (!hall) return;
  hall->AddLaser();
  if (!hall->IsLastOpen()) {
    CoinGoldCheck();
    return;
  }
  if (LasersPool::instance && &gameObject() == LasersPool::instance->followLaser) {
    LasersPool::instance->SpawnNewForFollow();
  } else {
    LeavePlay();
  }
  destroyOnTeleport = false;
}

void LaserBall::ZeroGravity(engine::Collider& other) {
  const auto* field = other.GetComponent<ZeroGravityField>();
  const engine::Vec3 weights = field ? field->dirs : engine::Vec3{1, 1, 0};
  engine::Vec3 d;
  // Draws again when the weighted direction is almost zero, since Redirect has to normalise it.
  // The default weights keep the flight in the x-y plane: a draw of (0.5, -0.5, 0.8) becomes (0.5,
  // -0.5, 0). At least one weight must be non-zero for the loop to end.
  do {
    d = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
    d = {d.x * weights.x, d.y * weights.y, d.z * weights.z};
  } while (d.Length() < 1e-3f);
  Redirect(other.transform().position(), d);
}

void LaserBall::Teleport(engine::Transform& exit) {
  // Set before the move, so that a wall touched at the exit within the next 0.04 s is left for
  // Teleporting to mirror.
  teleporting = true;
  StartCoroutine(Teleporting());
  Redirect(exit.position(), exit.forward());
  // The exit is a child of the teleport volume, so the settings are looked up on its parent.
  // Without them a divider copy is removed after 0.2 s.
  const engine::Transform* volume = exit.parent();
  const auto* teleporter = volume ? volume->gameObject().GetComponent<LaserTeleporter>() : nullptr;
  if (teleporter) {
    if (!teleporter->dontDestroyLaser && destroyOnTeleport) RemoveAfter(teleporter->destroyDelay);
  } else if (destroyOnTeleport) {
    RemoveAfter(kRemoveSeconds);
  }
}

engine::Routine LaserBall::Teleporting() {
  co_await engine::WaitForSeconds(kTeleportSeconds);
  teleporting = false;
  if (hitedWall) Reflect();
}

void LaserBall::RemoveAfter(float seconds) { StartCoroutine(Removal(seconds)); }

engine::Routine LaserBall::Removal(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  LeavePlay();
}

engine::Routine LaserBall::LifeLimit() {
  co_await engine::WaitForSeconds(kMaxLifeSeconds);
  if (LasersPool::instance) ++LasersPool::instance->expired;
  if (LasersPool::instance && &gameObject() == LasersPool::instance->followLaser) {
    // LeavePlay returns at once for the follow laser, so its lost star has to be reported here,
    // before the relaunch.
    if (gold && goldType == GoldType::Star && GoldBallsController::instance) GoldBallsController::instance->FailBall();
    LasersPool::instance->SpawnNewForFollow();
  } else {
    LeavePlay();
  }
}

// The follow laser is turned away because the pool relaunches it in place instead of queueing it.
// For the others, the activeSelf test keeps a second call from reporting the same star lost again.
void LaserBall::LeavePlay(bool claimed) {
  if (LasersPool::instance && &gameObject() == LasersPool::instance->followLaser) return;
  // Every way out of play (the last collector, the canvas, a prop that takes it, its life's end)
  // ends a star laser: untapped, it is a loss, or the ration would wait for it for good.
  if (gold && goldType == GoldType::Star && !claimed && gameObject().activeSelf() && GoldBallsController::instance)
    GoldBallsController::instance->FailBall();
  gameObject().SetActive(false);  // ends every pending step of this laser
  destroyOnTeleport = false;
  if (!LasersPool::instance) return;
  if (gold) {
    LasersPool::instance->EnqueueGold(gameObject());
  } else {
    LasersPool::instance->Enqueue(gameObject());
  }
}

void LaserBall::Click() {
  if (!gameObject().activeInHierarchy() || !gold) return;
  if (goldType == GoldType::Star) {
    PartPayout::OfferStars(kStarCurrency);
  } else {
    PartPayout::PayCoinGold(goldType == GoldType::Gold2P, transform());
  }
  LeavePlay(true);
}

void LaserBall::SetColor(engine::Color color, engine::Color reflectiveColor) {
  // The pool tints a new laser before its first switch-on, when OnEnable has not yet looked the
  // components up.
  if (first_) Lookup();
  if (meshRenderer) {
    meshRenderer->SetColor(color);
    meshRenderer->SetReflectColor(reflectiveColor);
  }
  if (trailRenderer) trailRenderer->color = {color.r, color.g, color.b, trailRenderer->color.a};
}

void LaserBall::OnCloned(const engine::CloneMap& map) {
  map.Remap(starIco);
  map.Remap(ballIco);
  map.Remap(col);
  map.Remap(meshRenderer);
  map.Remap(trailRenderer);
  map.Remap(rb);
  first_ = true;
}
