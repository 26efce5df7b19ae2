/*
 * Makes a hidden modal cover that plays the popup clips, and gives the controller both the cover
 * and its animator.
 */
#include "game/navigation/screens/DreamCoverBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Modal.h"
#include "game/navigation/screens/ScreenKit.h"

namespace DreamCoverBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, DreamControler& dream) {
  auto& cover = Child(scene, canvas, "DreamCover");
  cover.SetActive(false);
  cover.AddComponent<engine::Modal>();
  // The button is on the cover itself and holds the controller by reference, so the controller
  // must outlive it.
  cover.AddComponent<engine::Button>().onClick.Subscribe([&dream] { dream.DisableBar(); });
  dream.bar = &cover;
  dream.barAnims = &cover.AddComponent<engine::Animator>();
  dream.barAnims->clips = engine::AnimationClip::PopupShowAndHide();
  dream.barAnims->entryState = "show";
  Label(scene, cover, "Text");
}

}  // namespace DreamCoverBuilder
