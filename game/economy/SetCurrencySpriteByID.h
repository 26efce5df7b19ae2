#pragma once
// SetCurrencySpriteByID: picks one of a list of sprites by the current currency number, at the
// end of its first frame (when the star wallet has settled which currency is current).
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <vector>

class SetCurrencySpriteByID : public engine::Behaviour<SetCurrencySpriteByID> {
 public:
  engine::Image* img = nullptr;  // this object's own image when left empty
  std::vector<const engine::Sprite*> sprites;  // indexed by currency number

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(img); }

 private:
  engine::Routine ApplyAtEndOfFrame();
};
