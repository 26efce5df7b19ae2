#pragma once
// AddMaterialToChildren: when it starts, gives every mesh renderer under it (inactive ones too)
// one more material to draw with, a coat over the whole machine. Renderers without a first
// material, and those whose first is one of the lights or the two parts that must stay bare,
// keep theirs alone.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <string_view>

class AddMaterialToChildren : public engine::Behaviour<AddMaterialToChildren> {
 public:
  std::shared_ptr<engine::Material> material;

  void Start() override;
  static bool Skipped(std::string_view firstMaterialName);
};
