#pragma once
// ProgressController: the level's progress bar. The money the level has earned fills N segments;
// each segment ends at twice the money of the one before, the last at the level's required money.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"
#include "game/machine/ProgressPart.h"

#include <string>
#include <vector>

class ProgressController : public engine::Behaviour<ProgressController> {
 public:
  static inline ProgressController* instance = nullptr;

  engine::Image* fillImg = nullptr;
  engine::Transform* partsTransform = nullptr;  // one ProgressPart per child
  int partsCount = 0;
  engine::Text* progressText = nullptr;
  engine::GameObject* firstBar = nullptr;
  engine::GameObject* otherBar = nullptr;
  engine::GameObject* gearsObj = nullptr;
  engine::GameObject* levelUpButt = nullptr;  // the level-complete popup
  float time = 0;
  std::vector<BigInteger> coinsReq;
  std::vector<BigInteger> coinsReqSum;
  bool complete = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateProgress();
  void UpdateProgressText();
  void CheckComplete();

  // The money that completes the level (the A/B value for players of economy type 2).
  BigInteger RequiredMoney() const;
  // Fills coinsReq and coinsReqSum for `segments` segments ending at `required`.
  void ComputeThresholds(const BigInteger& required, int segments);

 private:
  // The bar follows the earned total on a short real-time beat rather than on every payment,
  // which keeps the payment path free of display work; completion is tested on the same beat.
  static constexpr float kRefreshSeconds = 0.5f;
  engine::Routine RefreshLoop();

  std::vector<ProgressPart*> parts_;
  std::vector<double> segmentStarts_;  // where each segment's money starts, for its fill
  BigInteger required_;                // the money that completes the level, read at start
  std::string finishedKey_;
  std::string alreadyFinishedKey_;
};
