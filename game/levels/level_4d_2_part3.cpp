/*
 * Each method fires one fixed trigger on one of two animators and keeps no state, so the order of
 * the steps rests entirely with the caller.
 */
#include "game/levels/level_4d_2_part3.h"

#include "game/levels/ScriptAnims.h"

void level_4d_2_part3::PlayWalk1() { ScriptAnims::Fire(firstDummyAnims, "RunWithBall"); }
void level_4d_2_part3::PlayThrow1() { ScriptAnims::Fire(firstDummyAnims, "ThrowFromRun"); }
void level_4d_2_part3::PlaySlide1() { ScriptAnims::Fire(firstDummyAnims, "Slide"); }
void level_4d_2_part3::PlayIdle() { ScriptAnims::Fire(firstDummyAnims, "Idle"); }
void level_4d_2_part3::BringOtherDummy() { ScriptAnims::Fire(otherDummyAnims, "Action2"); }
