#pragma once
// engine/ui/OverPopups: marks a layer of things in flight (icons flying to their counters) that
// must stay in sight over everything, the shown popup and its backdrop included, since they are
// often launched from that popup. It is drawn only; it takes no pointer hits of its own, so it
// holds nothing to tap (its icons take no raycasts).
#include "engine/core/Component.h"

namespace engine {

class OverPopups : public Behaviour<OverPopups> {};

}  // namespace engine
