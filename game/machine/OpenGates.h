#pragma once
// OpenGates: a gate that opens after a number of ball hits, plays its opening animation and only
// then starts counting again.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

#include <string>

class OpenGates : public engine::Behaviour<OpenGates> {
 public:
  int ballsNeeded = 3;
  std::string animKey = "open";
  engine::Animator* anims = nullptr;  // this object's animator when left empty

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(anims); }

  // One ball hit; public so that other hit sources (and tests) can count too.
  void RegisterHit();
  int hits() const { return hits_; }
  bool canOpen() const { return canOpen_; }

 private:
  engine::Routine Open();

  int hits_ = 0;
  bool canOpen_ = true;
};
