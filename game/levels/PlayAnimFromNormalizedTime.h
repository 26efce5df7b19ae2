#pragma once
// PlayAnimFromNormalizedTime: the offset, in clip lengths, at which a part's animation runs
// behind the part before it, so that neighbouring parts move as one chain.
#include "engine/core/Component.h"

class PlayAnimFromNormalizedTime : public engine::Behaviour<PlayAnimFromNormalizedTime> {
 public:
  float time = 0;
};
