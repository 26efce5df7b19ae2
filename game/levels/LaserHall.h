#pragma once
// LaserHall: the collector of one part of a laser level. It counts the lasers that pass into it
// and pays its part once per `lasersReq` of them, keeping the surplus; the box beside it grows
// with the count. Lasers fly on through every open part's collector but the last one's.
#include "engine/core/Component.h"
#include "game/levels/BoxSwell.h"

class LaserHall : public engine::Behaviour<LaserHall> {
 public:
  int id = 0;
  float lasersReq = 3;
  engine::Transform* particleTransform = nullptr;
  engine::Transform* boxTransform = nullptr;
  float maxScale = 1.8f;
  float scaleSpeed = 3;
  float lasersCount = 0;
  bool lastPart = false;  // the level's final part
  BoxSwell swell;
  int64_t payouts = 0;

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Counts one laser; true when it paid.
  bool AddLaser();
  bool IsLastOpen() const;
};
