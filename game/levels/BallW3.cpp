/*
 * Enabling a ball begins a run: OnEnable styles it from gold and goldType, which must therefore be
 * set before activation, and starts the fall check. Trigger tags then steer it through boxes,
 * teleports and force fields. The catcher, the fall check and a tap all end in LeavePlay, which
 * clears gold, so a pooled ball comes back plain unless it is marked again.
 */
#include "game/levels/BallW3.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Random.h"
#include "game/balls/BallsPoolSpawner.h"
#include "game/balls/ForceField.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/levels/BallsW3Emitter.h"
#include "game/levels/BoxPulsator.h"
#include "game/levels/PartPayout.h"
#include "game/levels/W3Teleport.h"
#include "game/ui/OptionalUi.h"

namespace {
// A ball that got past every box and the bottom catcher has left the machine.
constexpr float kFallOutHeight = -40.0f;
constexpr float kFallCheckSeconds = 2.0f;

// Returns a reference, to the fallback itself when the list is empty, so a caller passing a
// temporary must copy the result in the same expression, as Look does.
template <class T>
const T& Pick(const std::vector<T>& items, const T& fallback) {
  if (items.empty()) return fallback;
  return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}
}  // namespace

void BallW3::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
}

void BallW3::OnEnable() {
  // Captured once, before Look first scales the mesh; recapturing on each reuse would compound
  // sizes, a gold ball going from 1.5 to 2.25 on its second run.
  if (!captured_ && meshRenderer) {
    baseMeshScale_ = meshRenderer->meshScale;
    captured_ = true;
  }
  Look();
  StartCoroutine(FallCheck());
}

void BallW3::Look() {
  OptionalUi::Show(goldIco, gold);
  OptionalUi::Show(particle, gold);
  OptionalUi::Show(starIco, gold && goldType == GoldType::Star);
  OptionalUi::Show(ballIco, gold && goldType != GoldType::Star);
  const float size = gold ? goldScale : Pick(sizes, 1.0f);
  const engine::Color color = gold ? goldColor : Pick(colors, engine::Color::White());
  if (!meshRenderer) return;
  meshRenderer->meshScale = baseMeshScale_ * size;
  meshRenderer->SetColor(color);
  meshRenderer->SetReflectColor(gold ? goldRefColor : reflColor);
}

engine::Routine BallW3::FallCheck() {
  while (true) {
    co_await engine::WaitForSeconds(kFallCheckSeconds);
    // Checked every 2 s, so a ball may fall somewhat below -40 before it is taken out.
    if (transform().position().y < kFallOutHeight) {
      if (BallsPoolSpawner::instance) ++BallsPoolSpawner::instance->fellOut;
      LeavePlay();
      co_return;
    }
  }
}

void BallW3::OnTriggerEnter(engine::Collider& other) {
  if (!gameObject().activeInHierarchy()) return;
  if (other.CompareTag("Hall")) {
    if (auto* box = other.GetComponent<BoxPulsator>()) box->Receive(*this);
  } else if (other.CompareTag("Teleport")) {
    auto* teleport = other.GetComponent<W3Teleport>();
    if (teleport && teleport->emitter) {
      transform().SetPosition(teleport->emitter->transform().position());
      Relaunch(teleport->emitter->velocity, teleport->emitter->drag);
    }
  } else if (other.CompareTag("Bottom")) {
    if (BallsPoolSpawner::instance) ++BallsPoolSpawner::instance->fellOut;
    LeavePlay();
  } else if (other.CompareTag("Force field")) {
    if (auto* field = other.GetComponent<ForceField>(); field && rb) {
      // The old velocity is dropped first, so the ball leaves the same way however fast it came
      // in.
      rb->SetVelocity({});
      rb->AddForce(field->Direction() * field->force, engine::ForceMode::Impulse);
    }
  }
}

void BallW3::OnTriggerStay(engine::Collider& other) {
  if (!gameObject().activeInHierarchy() || !other.CompareTag("Force Field Stay")) return;
  if (auto* field = other.GetComponent<ForceField>(); field && rb) {
    // Cleared on every stay call, so the push does not build up while the ball remains inside.
    rb->SetVelocity({});
    rb->AddForce(field->Direction() * field->force, engine::ForceMode::Force);
  }
}

void BallW3::Relaunch(engine::Vec3 velocity, float drag) {
  if (!rb) return;
  rb->SetVelocity(velocity);
  rb->SetDrag(drag);
}

void BallW3::LeavePlay() {
  // An inactive ball has already left; going on would put it in the pool twice and could report a
  // star lost twice.
  if (!gameObject().activeSelf()) return;
  gameObject().SetActive(false);
  if (gold && goldType == GoldType::Star && GoldBallsController::instance) GoldBallsController::instance->FailBall();
  gold = false;
  if (BallsPoolSpawner::instance) BallsPoolSpawner::instance->Enqueue(gameObject());
}

void BallW3::CollectGold() {
  if (!gameObject().activeInHierarchy() || !gold) return;
  if (goldType == GoldType::Star) {
    PartPayout::OfferStars(kStarCurrency);
  } else {
    PartPayout::PayCoinGold(goldType == GoldType::Gold2P, transform());
  }
  gold = false;  // collected, so not lost
  LeavePlay();
}

void BallW3::OnCloned(const engine::CloneMap& map) {
  map.Remap(goldIco);
  map.Remap(particle);
  map.Remap(starIco);
  map.Remap(ballIco);
  map.Remap(meshRenderer);
  map.Remap(rb);
}
