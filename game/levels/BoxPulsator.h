#pragma once
// BoxPulsator: the box that collects the water balls of one part. It counts each ball by the
// game speed at that moment (1 at normal speed, up to 2 at triple speed), pays its part once per
// `ballsCount` counted balls (any surplus is dropped), and swells as the count grows. A ball
// goes on with the velocity and drag of the box's emitter, except at the box of the last open
// part, where it leaves play.
#include "engine/core/Component.h"
#include "game/levels/BoxSwell.h"

class BallW3;
class BallsW3Emitter;

class BoxPulsator : public engine::Behaviour<BoxPulsator> {
 public:
  int id = 0;  // the part's index in the strip, from 0
  int ballsCount = 10;
  bool lastPart = false;  // the level's final part: nothing comes after it, open or not
  BallsW3Emitter* emitter = nullptr;
  engine::Transform* particleTransform = nullptr;
  float maxScale = 1.6f;
  float scaleSpeed = 3;
  float balls = 0;
  BoxSwell swell;
  int64_t payouts = 0;  // since the level started

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Counts one ball (a water ball or the camera's); true when it pays.
  bool AddBall();
  // A water ball dropped in: counted, then shot on or taken out of play.
  void Receive(BallW3& ball);
  // Whether this is the box of the last open part (or of a part past it, or the final one).
  bool IsLastOpen() const;
  // How much one ball counts at the current game speed.
  static float BallWeight();
};
