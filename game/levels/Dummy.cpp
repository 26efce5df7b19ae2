/*
 * Takes a ball or brick into the hand, plays the action animation and later throws the held object
 * on. OnBallCatch fills the hand and ThrowBall empties it; between the two, Holding swaps the
 * catching trigger for the solid border. Enabled dummies also keep themselves in a shared list.
 */
#include "game/levels/Dummy.h"

#include "engine/core/GameObject.h"
#include "game/levels/DummyBall.h"
#include "game/levels/DummyBrick.h"

#include <algorithm>

void Dummy::OnCloned(const engine::CloneMap& map) {
  map.Remap(anims);
  map.Remap(handleTransform);
  map.Remap(throwTransform);
  map.Remap(triggerCol);
  map.Remap(myCol);
  // The copied pointers would name what the source dummy holds, so a clone starts with an empty
  // hand.
  myDummyBall = nullptr;
  myDummyBrick = nullptr;
}

void Dummy::Start() {
  // Must be read before Holding touches the trigger. A dummy whose trigger starts disabled has no
  // action, and Holding then leaves both its colliders alone.
  withAction = triggerCol && triggerCol->enabled();
  Holding(false);
  started_ = true;
}

void Dummy::OnEnable() {
  playingOnAwake = playOnAwake;
  inPlay_.push_back(this);
}

void Dummy::OnDisable() { std::erase(inPlay_, this); }

void Dummy::Update() {
  if (!playingOnAwake || !playOnAwake) return;
  // OnEnable sets this again, so the opening animation is triggered once per enable, not every
  // frame.
  playingOnAwake = false;
  if (anims) anims->SetTrigger(actionAnimKey);
}

void Dummy::Holding(bool holding) {
  if (!withAction) return;
  if (triggerCol) triggerCol->SetEnabled(!holding);
  if (enableBorderCollider && myCol) myCol->SetEnabled(holding);
}

void Dummy::OnBallCatch(DummyBall& dummyBall, bool& got) {
  got = false;
  // A full hand refuses the ball and leaves `got` false, so the ball already held is not lost.
  if (myDummyBall) return;
  myDummyBall = &dummyBall;
  dummyBall.HoldIn(handleTransform ? *handleTransform : transform());
  if (anims) anims->SetTrigger(actionAnimKey);
  onCatch.Invoke();
  Holding(true);
  got = true;
}

void Dummy::OnBallCatch(DummyBrick& dummyBrick) {
  myDummyBrick = &dummyBrick;
  dummyBrick.HoldIn(handleTransform ? *handleTransform : transform());
  if (anims) anims->SetTrigger(actionAnimKey);
  Holding(true);
}

void Dummy::ThrowBall() {
  Holding(false);
  const engine::Vec3 velocity = (throwTransform ? throwTransform->forward() : transform().forward()) * throwPower;
  if (brick) {
    if (myDummyBrick) myDummyBrick->ThrowFromDummy(velocity);
    myDummyBrick = nullptr;
  } else if (myDummyBall) {
    // A ball that left play while held (turned gold, tapped) is no longer in this hand.
    if (myDummyBall->throwing && myDummyBall->gameObject().activeInHierarchy()) myDummyBall->ThrowFromDummy(velocity);
  }
  // Cleared even when the ball was not thrown, or the dummy would refuse every later ball.
  myDummyBall = nullptr;
}
