/*
 * Builds the popup for claiming stars, with two bodies under one menu, and stores both in
 * ThreeGoldBallsController; nothing here picks which one shows. The plain claim buttons of both
 * bodies call Claim, while the reward button calls ClaimX5.
 */
#include "game/navigation/screens/StarRewardPopupBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"

namespace StarRewardPopupBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, ThreeGoldBallsController& stars) {
  auto& menu = Popup(scene, canvas, "StarRewardMenu", stars.claimAnims);
  stars.collectMenu = &menu;
  Label(scene, menu, "Title");
  auto& simple = Child(scene, menu, "Simple");
  stars.simpleBar = &simple;
  stars.rewardText = &Label(scene, simple, "Stars");
  auto& tripled = Child(scene, simple, "Reward");
  tripled.AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.ClaimX5(); });
  stars.rewardX5Text = &Label(scene, tripled, "Amount");
  auto& claim = Child(scene, simple, "Claim");
  claim.AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.Claim(); });
  // The controller gets a pointer to this claim button but not to the one in the first-time body,
  // which it can reach through firstBar.
  stars.claimRewardButtob = &claim;
  auto& first = Child(scene, menu, "First");
  stars.firstBar = &first;
  stars.rewardFirstText = &Label(scene, first, "Stars");
  Child(scene, first, "Claim").AddComponent<engine::Button>().onClick.Subscribe([&stars] { stars.Claim(); });
}

}  // namespace StarRewardPopupBuilder
