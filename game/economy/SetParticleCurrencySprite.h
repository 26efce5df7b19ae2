#pragma once
// SetParticleCurrencySprite: gives a particle material the current island's coin, star or ore
// texture at the end of its first frame.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/economy/CurrencyIconType.h"

#include <memory>

class SetParticleCurrencySprite : public engine::Behaviour<SetParticleCurrencySprite> {
 public:
  CurrencyIconType type = CurrencyIconType::Coin;
  std::shared_ptr<engine::Material> mat;  // this object's particle material when left empty

  void Start() override;

 private:
  engine::Routine ApplyAtEndOfFrame();
};
