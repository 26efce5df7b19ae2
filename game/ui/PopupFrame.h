#pragma once
// PopupFrame: the object every popup of the game is built in. It starts hidden; its animator
// grows it in on every enable and plays "hide" on the way out (see PopupHiding), so all popups
// come and go alike.
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

#include <string>

namespace PopupFrame {

// A hidden popup under `parent`; `anims` receives its animator for the popup's controller.
// A modal popup takes every tap while shown and is drawn over the dimmed screen; one that lies
// inside another popup (a card on it) shares that one's layer and is not modal itself.
engine::GameObject& Create(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           engine::Animator*& anims, bool modal = true);

}  // namespace PopupFrame
