/*
 * Builds the gift popup, stores its root and animator in the reward controller, and lets the
 * collect button call DisableMenu on it.
 */
#include "game/navigation/screens/OldUsersRewardBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"

namespace OldUsersRewardBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, OldUsersRewardMenuController& reward) {
  auto& menu = Popup(scene, canvas, "OldUserGift", reward.revMenuAnims);
  reward.revMenu = &menu;
  Label(scene, menu, "Title");
  Label(scene, menu, "Text");
  Picture(scene, menu, "Gem", "gem");
  // The amount is read once, while building, so a later change to gemsReward does not reach this
  // label by itself.
  Label(scene, menu, "Amount").text = std::to_string(reward.gemsReward);
  auto& collect = Child(scene, menu, "Collect");
  collect.AddComponent<engine::Button>().onClick.Subscribe([&reward] { reward.DisableMenu(); });
  Label(scene, collect, "Label");
}

}  // namespace OldUsersRewardBuilder
