#pragma once
// SwitchButtons: a strip of tabs, each showing its own page. Exactly the current tab's page is
// active; the tabs show their active or inactive sprite and colours. An early Select (before the
// strip's own start) is kept; otherwise the strip starts on tab 0.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

class SwitchButtons : public engine::Behaviour<SwitchButtons> {
 public:
  struct SwitchButt {
    engine::GameObject* menu = nullptr;  // the page
    engine::Image* buttImg = nullptr;
    const engine::Sprite* aButt = nullptr;
    const engine::Sprite* dButt = nullptr;
    engine::Text* labelText = nullptr;
    engine::Color aText;
    engine::Color dText;
    engine::Image* labelImg = nullptr;
    engine::Color aLabelImgColor;
    engine::Color dLabelImgColor;
  };

  std::vector<SwitchButt> switchButts;
  int currButt = 0;
  bool selected = false;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  // An id without a tab selects nothing visible: every page is hidden.
  void Select(int id);

 private:
  static void Show(SwitchButt& tab, bool current);
};
