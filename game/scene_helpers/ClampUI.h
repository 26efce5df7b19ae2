#pragma once
// ClampUI: keeps an interface element that is placed over something on the screen (a popup over
// a level button near the edge) inside the screen left and right. Each time it is shown it goes
// back to where it was placed and then moves sideways just enough for `sizeRect` to fit.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class ClampUI : public engine::Behaviour<ClampUI> {
 public:
  engine::RectTransform* sizeRect = nullptr;  // its own when unset

  void OnEnable() override { pending_ = true; }
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(sizeRect); }

  float shift() const { return shift_; }  // canvas units, to the right

 private:
  bool pending_ = false;
  float shift_ = 0;
};
