#pragma once
// ABTestingController: the values that remote configuration may change, read by the features
// that use them. Kept across scene loads; a second copy removes itself at once.
//
// Placeholder: the values are plain fields with their defaults. Fetching them from the remote
// service, storing them and reading them back on later launches arrive with their own feature.
#include "engine/core/Component.h"

#include <cstdint>

class ABTestingController : public engine::Behaviour<ABTestingController> {
 public:
  static inline ABTestingController* instance = nullptr;

  std::int64_t is_tutorial_to_show = 1;  // 1 lets the first-level tutorial steps run
  std::int64_t economy_type = 1;         // 2 selects the alternative money to complete a level
  std::int64_t rewarded_videos = 1;      // 1 makes the reward offer buttons move about
  std::int64_t golden_balls_mechanics = 1;  // 2 switches the three-gold-balls event off

  // The live values, or the defaults when no controller exists (a level scene run on its own).
  static std::int64_t TutorialToShow() { return instance ? instance->is_tutorial_to_show : 1; }
  static std::int64_t EconomyType() { return instance ? instance->economy_type : 1; }
  static std::int64_t RewardedVideos() { return instance ? instance->rewarded_videos : 1; }
  static std::int64_t GoldenBallsMechanics() { return instance ? instance->golden_balls_mechanics : 1; }

  void Awake() override;
  void OnDestroy() override;
};
