/*
 * Builds a popup's object with its animator, inactive until someone shows it.
 */
#include "game/ui/PopupFrame.h"

#include "engine/ui/Modal.h"

namespace PopupFrame {

engine::GameObject& Create(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           engine::Animator*& anims, bool modal) {
  auto& popup = scene.CreateObject(name, &parent.transform());
  // Switched off before the animator is added, so nothing plays until its clips and entry state
  // are set.
  popup.SetActive(false);
  if (modal) popup.AddComponent<engine::Modal>();
  anims = &popup.AddComponent<engine::Animator>();
  anims->clips = engine::AnimationClip::PopupShowAndHide();
  anims->entryState = "show";
  return popup;
}

}  // namespace PopupFrame
