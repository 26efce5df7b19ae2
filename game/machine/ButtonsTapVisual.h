#pragma once
// ButtonsTapVisual: the pressed look of a button: its elements sink 3 units and its texts and
// images take the tap colours while a finger is down on it. The look only comes on while
// `targetButton` (when set) is clickable, and it goes off when the finger lifts, when the
// component is switched off, or at the end of any frame in which no button is held (a lost
// pointer-up must not leave a button looking pressed).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

#include <vector>

class ButtonsTapVisual : public engine::Behaviour<ButtonsTapVisual>, public engine::PointerHandler {
 public:
  static constexpr float kSink = 3;

  std::vector<engine::Transform*> posTransforms;
  std::vector<engine::Text*> texts;
  std::vector<engine::Text*> richTexts;
  std::vector<engine::Image*> imgs;
  engine::Color normalTextColor;
  engine::Color tapTextColor;
  engine::Color normalColor;
  engine::Color tapColor;
  engine::Button* targetButton = nullptr;
  std::vector<engine::Vec3> startPositions;
  bool input = false;  // the pressed look is on

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override { ShowPressed(false); }
  void OnCloned(const engine::CloneMap& map) override;

  void OnPointerDown() override;
  void OnPointerUp(bool /*inside*/) override { ShowPressed(false); }

 private:
  void ShowPressed(bool pressedLook);
};
