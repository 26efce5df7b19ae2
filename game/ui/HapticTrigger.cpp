/*
 * Passes the pulse kind set on the component to Vibrotap.
 */
#include "game/ui/HapticTrigger.h"

#include "game/ui/Vibrotap.h"

void HapticTrigger::Trigger() { Vibrotap::Trigger(type); }
