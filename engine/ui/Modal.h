#pragma once
// engine/ui/Modal: marks a popup. While one is shown, the topmost shown popup's subtree is the only
// thing the pointer reaches: a tap that misses its buttons is spent on it instead of on the
// interface or the scene beneath, so nothing under a popup can open or pay anything.
#include "engine/core/Component.h"

namespace engine {

class Modal : public Behaviour<Modal> {};

}  // namespace engine
