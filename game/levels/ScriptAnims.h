#pragma once
// ScriptAnims: what the level scripts do to the animations they drive: fire a trigger on an
// animator the scene may have left out.
#include "engine/anim/Animator.h"

#include <string_view>

namespace ScriptAnims {

inline void Fire(engine::Animator* anims, std::string_view trigger) {
  if (anims) anims->SetTrigger(trigger);
}

}  // namespace ScriptAnims
