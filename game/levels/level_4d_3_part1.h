#pragma once
// level_4d_3_part1: part 1 of the third dummy level needs no script of its own; the behaviour
// marks the part for the scene's wiring.
#include "engine/core/Component.h"

class level_4d_3_part1 : public engine::Behaviour<level_4d_3_part1> {};
