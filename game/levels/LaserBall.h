#pragma once
// LaserBall: one laser. It flies straight at the speed it was given and is mirrored off every
// wall it touches (the wall's nearest point gives the normal; the stored velocity, never the
// body's, is what is mirrored). Each time a plain laser is put into play it may be replaced by a
// gold one (star or coin); dividers split it, teleports move it, fields send it off at random,
// and it leaves play at the collector of the last open part, on a canvas, when tapped (gold), or
// after a delay set by what removed it.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <vector>

class LaserBall : public engine::Behaviour<LaserBall> {
 public:
  enum class GoldType { Star = 0, Gold2P = 1, Gold10P = 2 };
  static constexpr int kStarCurrency = 2;
  static constexpr float kWallSearchRadius = 0.2f;
  static constexpr float kTeleportSeconds = 0.04f;
  static constexpr float kRemoveSeconds = 0.2f;
  // A laser caught where no exit reaches it (a closed loop of mirrors) is freed after this long
  // in play, so the pool cannot drain into lasers nobody sees leave.
  static constexpr float kMaxLifeSeconds = 60.0f;

  GoldType goldType = GoldType::Star;
  engine::GameObject* starIco = nullptr;
  engine::GameObject* ballIco = nullptr;
  bool gold100perc = false;
  bool gold = false;
  bool camered = false;
  uint32_t layers = 0xFFFFFFFFu;
  bool destroyOnTeleport = false;
  std::vector<engine::Collider*> ignoredColliders;
  engine::Vec3 velocity{};
  bool hitedWall = false;
  bool teleporting = false;
  bool started = false;
  engine::Collider* col = nullptr;
  std::vector<engine::Collider*> cols;
  engine::MeshRenderer* meshRenderer = nullptr;
  engine::TrailRenderer* trailRenderer = nullptr;
  engine::Rigidbody* rb = nullptr;
  int64_t reflections = 0;
  bool queued = false;  // waiting in a queue: a second return must not queue it twice

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;

  void Click();
  // True when the laser was replaced by a gold one (and left play).
  bool TryToGold();
  bool CoinGoldCheck();
  void SetColor(engine::Color color, engine::Color reflectiveColor);
  // Deactivated and back to the queue of its kind (the follow laser is only relaunched). A star
  // laser leaving unclaimed is reported lost.
  void LeavePlay(bool claimed = false);
  void RemoveAfter(float seconds);
  // Moved to `to` (object and body) flying along `direction` at the stored speed.
  void Redirect(engine::Vec3 to, engine::Vec3 direction);
  void SetVelocity(engine::Vec3 v);
  float speed() const { return velocity.Length(); }

 private:
  void Lookup();
  void ShowIcons();
  engine::Routine Teleporting();
  engine::Routine Removal(float seconds);
  engine::Routine LifeLimit();
  void Reflect();
  void Split(engine::Collider& divider);
  void Teleport(engine::Transform& exit);
  void EnterHall(engine::Collider& hall);
  void ZeroGravity(engine::Collider& field);
  void ReplaceByGold(GoldType type);
  bool first_ = true;
};
