#include "game/ui/Vibrotap.h"

void Vibrotap::Trigger(VibrotapKind kind) {
  const int index = static_cast<int>(kind);
  if (!instance || index < 0 || index >= kKinds) return;
  ++instance->requests[static_cast<std::size_t>(index)];
  instance->lastRequest = kind;
}
