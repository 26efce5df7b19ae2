/*
 * Keeps a row of tabs in step with one chosen index. Select runs through all tabs on each call, so
 * the previous one is switched off without having to be remembered.
 */
#include "game/ui/SwitchButtons.h"

#include "engine/core/GameObject.h"

void SwitchButtons::Start() {
  // The flag, not currButt, tells an early choice of tab 0 from no choice.
  if (!selected) Select(0);
}

void SwitchButtons::OnCloned(const engine::CloneMap& map) {
  // Taken by reference, so the remapped pointers land in the stored tabs and not in copies.
  for (SwitchButt& tab : switchButts) {
    map.Remap(tab.menu);
    map.Remap(tab.buttImg);
    map.Remap(tab.labelText);
    map.Remap(tab.labelImg);
  }
}

void SwitchButtons::Select(int id) {
  selected = true;
  currButt = id;
  for (std::size_t i = 0; i < switchButts.size(); ++i) Show(switchButts[i], static_cast<int>(i) == id);
}

void SwitchButtons::Show(SwitchButt& tab, bool current) {
  if (tab.menu) tab.menu->SetActive(current);
  if (tab.buttImg) tab.buttImg->sprite = current ? tab.aButt : tab.dButt;
  if (tab.labelText) tab.labelText->color = current ? tab.aText : tab.dText;
  if (tab.labelImg) tab.labelImg->color = current ? tab.aLabelImgColor : tab.dLabelImgColor;
}
