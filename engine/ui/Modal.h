#pragma once
// engine/ui/Modal: marks a popup. While one is shown, the topmost shown popup's subtree is the only
// thing the pointer reaches: a tap that misses its buttons is spent on it instead of on the
// interface or the scene beneath, so nothing under a popup can open or pay anything.
//
// It is also drawn last, whatever comes after it in the hierarchy (floating texts, drifting
// offers), over a `backdrop` that dims everything beneath; with `framed`, the popup's own panel
// (an Image on the popup's object) gets a soft shadow and a light rim. Backdrop, shadow and rim
// fade with the panel's alpha, so they come and go with the popup's animation.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Modal : public Behaviour<Modal> {
 public:
  Color backdrop{0.02f, 0.03f, 0.08f, 0.62f};
  bool framed = true;
};

}  // namespace engine
