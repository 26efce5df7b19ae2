#pragma once
// AmountCounter: a counter label that counts to each new amount instead of jumping, so a payment
// reads as money arriving. The figures on the way are approximate; the last one written is the
// exact amount. Counting runs on real time, so it goes on while the game is frozen.
//
// The scratch values keep their storage between frames: a steady stream of payments retargets
// the count without touching the heap once the amounts' sizes are reached.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

#include <string>

class AmountCounter : public engine::Behaviour<AmountCounter> {
 public:
  engine::Text* text = nullptr;  // this object's when left empty
  float seconds = 0.4f;          // from the old figure to the new one
  // Amounts in hundredths (coins); whole units (stars) are written as whole units.
  bool wholeUnits = false;
  std::string prefix;  // written before every figure (an inline icon tag)

  // Counts from what is shown now to `amount`; the first amount a counter is given is shown at once.
  void CountTo(const BigInteger& amount);
  // Shows `amount` at once (the scene's first figure, a reset).
  void Jump(const BigInteger& amount);
  const BigInteger& shown() const { return shown_; }
  bool counting() const { return counting_; }

  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(text); }

 private:
  void Write();

  BigInteger from_, target_, shown_, scratch_;
  float elapsed_ = 0;
  bool counting_ = false;
  bool hasFigure_ = false;
};
