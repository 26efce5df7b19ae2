#include "game/navigation/screens/FloatingTextsBuilder.h"

#include "engine/anim/Animator.h"
#include "game/balls/DropMoney.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/navigation/screens/ScreenKit.h"

namespace FloatingTextsBuilder {
using namespace ScreenKit;

// A template in the screen layout (backdrop first, text second) that the spawner copies next to
// itself.
void Build(engine::Scene& scene, engine::GameObject& canvas) {
  auto& layer = Child(scene, canvas, "FloatingTexts");
  auto& spawner = layer.AddComponent<UIDropMoneySpawner>();
  auto& text = Child(scene, layer, "DropMoney");
  text.SetActive(false);
  auto& drop = text.AddComponent<DropMoney>();
  // Its clip floats it up over its whole life and fades it out towards the end.
  auto& anims = text.AddComponent<engine::Animator>();
  engine::AnimationClip rise{"rise", drop.lifeTime, false, {}, {}};
  rise.tweens.push_back({engine::Tween::Property::Position, {0, 0, 0}, {0, 160, 0}, 1, 1, engine::Tween::Ease::SmoothStep, {}});
  rise.tweens.push_back({engine::Tween::Property::Alpha, {}, {}, 1.6f, 0, engine::Tween::Ease::Linear, {}});
  anims.clips = {rise};
  anims.entryState = "rise";
  Picture(scene, text, "Backdrop", "drop_money_glow");
  drop.text = &Label(scene, text, "Text");
  spawner.dropMoney = &text;
}

}  // namespace FloatingTextsBuilder
