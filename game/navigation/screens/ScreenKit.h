#pragma once
// ScreenKit: the pieces every screen builder assembles its objects from: plain children,
// labels and pictures, the popup frame, tab strips, coin bursts and flying icons. Looks are not
// set here: the screen layout in content/ui/ places and paints the objects by name.
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/DropUIItem.h"
#include "game/ui/PopupFrame.h"
#include "game/ui/SwitchButtons.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace ScreenKit {

engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name);
engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const std::string& name);
engine::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       const std::string& sprite = {});

// A popup of the screen: hidden until shown, growing in and playing its "hide" sequence out.
inline engine::GameObject& Popup(engine::Scene& scene, engine::GameObject& canvas, const std::string& name,
                                 engine::Animator*& anims) {
  return PopupFrame::Create(scene, canvas, name, anims);
}


// A strip of tabs under `tabs`, one per page, the chosen one lit; `onSelect` runs after a tap
// has chosen a tab.
SwitchButtons& TabStrip(engine::Scene& scene, engine::GameObject& tabs,
                        std::initializer_list<std::pair<const char*, engine::GameObject*>> pages,
                        std::function<void()> onSelect = {});

// The canvas's layer for icons in flight ("Flights", made on first use): it is drawn over the
// shown popup and its backdrop, since most rewards are collected in a popup and must be seen
// flying out of it. One per canvas: only one such layer is raised over a popup.
engine::GameObject& FlightsLayer(engine::Scene& scene, engine::GameObject& canvas);

// A tutorial's finger (with its caption, from the layout), hidden until its step starts: while
// shown, everything but `hole` (the parent's rectangle when left empty) is dimmed beneath it.
engine::GameObject& TutorFinger(engine::Scene& scene, engine::GameObject& parent, engine::RectTransform* hole = nullptr);

// A burst of coins thrown up and falling, for a payout; under the canvas its numbers are canvas
// units.
engine::ParticleSystem& CoinRain(engine::Scene& scene, engine::GameObject& parent, const char* name, int coins);

// A hidden flying-icon template (a star or gem that pops up where it was earned and flies to its
// counter); the pools copy it. No sprite leaves the icon to whoever launches it.
engine::GameObject& FlyingIcon(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                               DropUIItem::Type type, const std::string& sprite = {});

}  // namespace ScreenKit
