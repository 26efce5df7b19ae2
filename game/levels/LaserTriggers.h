#pragma once
// The small scene objects only lasers react to: a teleporter's settings, an eventer and a wall
// that reports hits (each with the scene's list of what to do), and the burst spawner.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <vector>

// On a "LaserTeleport" volume: divider copies are removed `destroyDelay` after passing it unless
// `dontDestroyLaser` protects them.
class LaserTeleporter : public engine::Behaviour<LaserTeleporter> {
 public:
  bool dontDestroyLaser = true;
  float destroyDelay = 0.2f;
};

// On a "Laser Eventer" object: runs its events when a laser touches it.
class LaserEventer : public engine::Behaviour<LaserEventer> {
 public:
  bool destroyLaser = true;
  engine::Event<> eventToInvoke;
  void TriggerEvents() { eventToInvoke.Invoke(); }
};

// On a wall: runs its events when a laser is mirrored off it.
class LaserHitObj : public engine::Behaviour<LaserHitObj> {
 public:
  engine::Event<> onHit;
};

// Fires one laser from each child, along the child's forward at `speed`.
class LasersSpawner : public engine::Behaviour<LasersSpawner> {
 public:
  float speed = 6;
  std::vector<engine::Transform*> points;
  void Start() override;
  void SpawnLasers();
  void OnCloned(const engine::CloneMap& map) override {
    for (auto*& p : points) map.Remap(p);
  }
};
