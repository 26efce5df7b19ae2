#pragma once
// GemsController: the gems wallet, one count shared by every island.
//
// `gems` is the true count and is saved at once; `gemsToDisplay` is what the label shows and
// lags behind while flying gem icons are on their way (each one adds its share as it lands).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

class AmountCounter;

class GemsController : public engine::Behaviour<GemsController> {
 public:
  static inline GemsController* instance = nullptr;

  int gems = 0;
  int gemsToDisplay = 0;
  int startGems = 0;
  engine::Text* gemsText = nullptr;
  AmountCounter* gemsCounter = nullptr;  // counts the label to each shown count when set
  engine::Event<> onGemsCountChange;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Amounts outside the 32-bit range (or a count that would leave it) throw before anything
  // changes, so the operation is simply not done.
  void AddGems(const BigInteger& amount);
  void AddVisualGems(const BigInteger& amount);
  void WithdrawGems(const BigInteger& amount);

  static int GetCount();

 private:
  void RefreshLabel();
};
